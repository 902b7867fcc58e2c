#pragma once

#include "core/failure.h"

// The message boxes of the potentials window.
namespace forces::msg {

inline const core::Message kBadInput{"Введите правильно данные", "Vornel"};
inline const core::Message kSolveFailed{"Ошибка решения", "Vornel"};
inline const core::Message kMassWarning{"Я не рекомендую задавать m1 < m2", "Vornel"};
inline const core::Message kManoeuvreLaws{
    "Этот вариант теста выполняется только для Ньютон или Ньютон+DX2", "Vornel"};
inline const core::Message kOnlyNewton{"Программа с этим вариантом работает только для Ньютона",
                                       "Vornel"};
inline const core::Message kGuidesNoBody3{"При движение по направляющим масса m3 не используется",
                                          "Vornel"};
inline const core::Message kNotInMovingFrame{"Программа с этим вариантом не работает в ИСО",
                                             "Vornel"};
inline const core::Message kNoLorentzWithVY1{
    "         Программа не может выполнить \r\nпреобразования Лоренца, если задана VY1", "Vornel"};

}  // namespace forces::msg
