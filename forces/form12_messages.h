#pragma once

#include "core/failure.h"
#include "core/tr.h"

// The message boxes of the potentials window, in Russian as written down; shown(...) gives one
// in the language chosen.
namespace forces::msg {

inline const core::Message kBadInput{VTR_NOOP("Form12", "Введите правильно данные"), "Vornel"};
inline const core::Message kSolveFailed{VTR_NOOP("Form12", "Ошибка решения"), "Vornel"};
inline const core::Message kMassWarning{VTR_NOOP("Form12", "Я не рекомендую задавать m1 < m2"),
                                        "Vornel"};
inline const core::Message kManoeuvreLaws{
    VTR_NOOP("Form12", "Этот вариант теста выполняется только для Ньютон или Ньютон+DX2"),
    "Vornel"};
inline const core::Message kOnlyNewton{
    VTR_NOOP("Form12", "Программа с этим вариантом работает только для Ньютона"), "Vornel"};
inline const core::Message kGuidesNoBody3{
    VTR_NOOP("Form12", "При движение по направляющим масса m3 не используется"), "Vornel"};
inline const core::Message kNotInMovingFrame{
    VTR_NOOP("Form12", "Программа с этим вариантом не работает в ИСО"), "Vornel"};
inline const core::Message kNoLorentzWithVY1{
    VTR_NOOP("Form12",
             "         Программа не может выполнить \r\nпреобразования Лоренца, если задана VY1"),
    "Vornel"};

// The message in the language chosen now.
inline core::Message shown(const core::Message& m) {
  return {core::translate("Form12", m.text), m.title, m.kind};
}

}  // namespace forces::msg
