/*
 * Builds the title and body of the about box. Each piece goes through core::translate under the
 * "About" context on every call, so the text follows the interface language current at that
 * moment. The licence constant stays untranslated until aboutText passes it through translate.
 */
#include "app/about.h"

#include "core/tr.h"

namespace app {

namespace {

// The licence the program is distributed under, as its package metadata states it.
const char* const kLicence = VTR_NOOP("About", "Лицензия: проприетарная, все права защищены.");

}  // namespace

std::string aboutTitle() {
  return core::translate("About", "О программе Vornel1");
}

std::string aboutText() {
  // The version comes from the VORNEL_VERSION build definition and is joined unchanged between the
  // translated pieces, so it is never looked up for translation.
  return core::translate("About", "Vornel1, версия ") + VORNEL_VERSION + "\n\n" +
         core::translate(
             "About",
             "Программа для экспериментальной проверки различных принципов относительности на "
             "математических моделях систем тел: масс или зарядов при выбранном законе "
             "взаимодействия, движущегося стержня, источника и приемника сигнала, ящика с шарами, "
             "электрона в линейном ускорителе, соударяющихся упругих шаров. Уравнения движения "
             "решаются методом Рунге-Кутта, а движение, траектории, силы и графики рисуются на "
             "общем рисунке главного окна.\n\n"
             "Справка по кнопкам всех окон — кнопка «About» главного окна.\n\n") +
         core::translate("About", kLicence);
}

}  // namespace app
