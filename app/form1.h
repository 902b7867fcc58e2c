#pragma once

#include <string>
#include <vector>

#include "core/tr.h"
#include "ui/app.h"
#include "ui/form.h"

namespace app {

// The main window: the shared drawing area, the scale fields every experiment reads, the
// launcher of the other windows, saving the picture, and the exit.
class Form1 : public ui::Form {
 public:
  explicit Form1(ui::App& app);
  ~Form1() override;
  void load() override;

  // On a screen with too little room beside the main window, the rows under the drawing area
  // re-flow into its left three quarters; elsewhere they stand at their documented places.
  void fitScreen(const QRect& available) override;
  bool compact() const { return compact_; }
  QRect drawingOnScreen() const override;
  QRect launchersOnScreen() const override;

  ui::PictureBox Picture1{*this, "Picture1", app.picture(), ui::Twips{0, 0, 11805, 5445}};

  ui::TextBox Text19{
      *this, "Text19",
      "10",  ui::Twips{900, 5520, 1080, 330},
      {},    VTR_NOOP("Form1", "ML — масштаб длины: метров в одной клетке (см) рисунка, м/см")};
  ui::TextBox Text18{
      *this, "Text18",
      "1",   ui::Twips{2820, 5520, 1080, 330},
      {},    VTR_NOOP("Form1", "MT — масштаб времени: секунд в одной клетке рисунка, с/см")};
  ui::TextBox Text57{
      *this,
      "Text57",
      "2",
      ui::Twips{4980, 5520, 840, 330},
      {},
      VTR_NOOP("Form1",
               "MV — масштаб скорости: метров в секунду в одной клетке рисунка, (м/с)/см")};
  ui::TextBox Text2{
      *this, "Text2",
      "0,2", ui::Twips{7140, 5520, 960, 330},
      {},    VTR_NOOP("Form1", "MA — масштаб ускорения: м/с^2 в одной клетке рисунка, (м/с^2)/см")};
  ui::TextBox Text1{
      *this,
      "Text1",
      "0,1",
      ui::Twips{9360, 5520, 600, 330},
      {},
      VTR_NOOP(
          "Form1",
          "Mv/v0 — масштаб относительной частоты v/v0: единиц в одной клетке рисунка, ед./см")};
  ui::TextBox Text27{
      *this,
      "Text27",
      "0,5",
      ui::Twips{10800, 5520, 945, 330},
      {},
      VTR_NOOP("Form1", "MF — масштаб силы (и энергии): ньютонов в одной клетке рисунка, Н/см")};

  ui::Button Command12{*this, "Command12", VTR_NOOP("Form1", "Относительность одновременности"),
                       ui::Twips{120, 5880, 3030, 330}};
  ui::Button Command18{*this, "Command18", VTR_NOOP("Form1", "Преобразования Галилея и Лоренца"),
                       ui::Twips{3210, 5880, 3210, 330}};
  ui::TextBox Text4{
      *this,
      "Text4",
      "0",
      ui::Twips{7080, 5880, 540, 330},
      {},
      VTR_NOOP("Form1", "X0 — сдвиг начала координат модели по горизонтали, клеток рисунка (см)")};
  ui::TextBox Text3{
      *this,
      "Text3",
      "0",
      ui::Twips{8280, 5880, 540, 330},
      {},
      VTR_NOOP("Form1", "Y0 — сдвиг начала координат модели по вертикали, клеток рисунка (см)")};
  ui::TextBox Text12{
      *this, "Text12",
      "20",  ui::Twips{11160, 5880, 645, 330},
      {},    VTR_NOOP("Form1", "Vs — скорость распространения сигнала или потенциала, м/с")};

  ui::Button Command17{*this, "Command17", VTR_NOOP("Form1", "Эффект Доплера"),
                       ui::Twips{120, 6240, 1740, 330}};
  ui::Button Command19{*this, "Command19", VTR_NOOP("Form1", "Потенциалы и силы"),
                       ui::Twips{1920, 6240, 1740, 330}};
  ui::Button Command1{*this, "Command1", VTR_NOOP("Form1", "Ящик"),
                      ui::Twips{3720, 6240, 660, 330}};
  ui::Button Command2{*this, "Command2", VTR_NOOP("Form1", "Ускоритель"),
                      ui::Twips{4440, 6240, 1260, 330}};
  ui::Button Command5{*this, "Command5", VTR_NOOP("Form1", "Удар"),
                      ui::Twips{5760, 6240, 780, 330}};
  ui::Button Command4{*this, "Command4", "TimeZap", ui::Twips{6600, 6240, 900, 330}};
  ui::Button Command6{*this, "Command6", VTR_NOOP("Form1", "Сохранить рисунок с №"),
                      ui::Twips{7560, 6240, 1860, 330}};
  ui::TextBox Text20{
      *this,
      "Text20",
      "1",
      ui::Twips{9480, 6240, 540, 330},
      {},
      VTR_NOOP("Form1", "Номер файла рисунка: рисунок сохраняется в файл Vornel<номер>.bmp")};
  ui::Button Command3{*this, "Command3", "About", ui::Twips{10080, 6240, 810, 330}};
  ui::Button Command16{*this, "Command16", VTR_NOOP("Form1", "Выход"),
                       ui::Twips{10950, 6240, 855, 330}};

  // The hint of a launcher whose window this build does not have.
  static const char* const kNotBuiltYet;

  // The file "Сохранить рисунок с №" writes for the number text, or empty when that text would
  // name a file outside the working folder.
  static std::string pictureFileName(const std::string& number);

  // "Сохранить рисунок как…": asks for a file and saves the drawing to it.
  void savePictureAs();
  // Saves the drawing to the file, as PNG or BMP by its ending; a failure is said in a message
  // box.
  void savePictureTo(const std::string& path);

 protected:
  // Closing the main window ends the program, as "Выход" does: every other window draws on
  // its drawing area and reads its scale fields.
  void onCloseBox() override;
  void addFileMenuItems(QMenu& menu) override;
  // "Справка": the about box of the program, after the help on the window.
  void addHelpMenuItems(QMenu& menu) override;
  // "Язык / Language": the interface in Russian or in a translation, at once and from now on.
  void addMenus(QMenuBar& bar) override;
  void languageChanged() override;
  void showEvent(QShowEvent* e) override;

 private:
  void launcher(ui::Button& button, const char* formName);
  void layRows(bool compact);

  std::vector<QLabel*> captions_;  // ML MT MV MA Mv MF X0 Y0 Vs
  bool compact_ = false;
  bool rowsLaid_ = false;
  bool screenWatched_ = false;
  void savePicture();
  void markPoint(double px, double py);
};

// The main window, for the windows that read its scale fields. A Failure when it is closed.
Form1& mainForm(ui::App& app);

}  // namespace app
