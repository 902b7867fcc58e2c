<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Plot</name>
    <message>
        <source>м</source>
        <translation>m</translation>
    </message>
    <message>
        <source>м/с</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>м/с²</source>
        <translation>m/s²</translation>
    </message>
    <message>
        <source>Н</source>
        <translation>N</translation>
    </message>
    <message>
        <source>град</source>
        <translation>deg</translation>
    </message>
    <message>
        <source>с</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Дж</source>
        <translation>J</translation>
    </message>
    <message>
        <source>1/с</source>
        <translation>1/s</translation>
    </message>
    <message>
        <source>кг·м/с</source>
        <translation>kg·m/s</translation>
    </message>
    <message>
        <source>T — время модели в конце цикла вывода, с</source>
        <translation>T — model time at the end of the output cycle, s</translation>
    </message>
    <message>
        <source>Vornel1    График окна %1</source>
        <translation>Vornel1    Plot of window %1</translation>
    </message>
    <message>
        <source>По вертикали:</source>
        <translation>Vertical axis:</translation>
    </message>
    <message>
        <source>Величины, откладываемые по вертикали: отметьте одну или несколько. Новая величина рисуется с ближайшего цикла вывода, снятая отметка убирает ее кривые.</source>
        <translation>Quantities plotted on the vertical axis: tick one or more. A new quantity is drawn from the next output cycle; removing a tick removes its curves.</translation>
    </message>
    <message>
        <source>По горизонтали:</source>
        <translation>Horizontal axis:</translation>
    </message>
    <message>
        <source>Величина, откладываемая по горизонтали: время T или любой результат окна. Другая величина по горизонтали очищает график.</source>
        <translation>Quantity plotted on the horizontal axis: the time T or any result of the window. Another horizontal quantity clears the plot.</translation>
    </message>
    <message>
        <source>Автомасштаб</source>
        <translation>Autoscale</translation>
    </message>
    <message>
        <source>Оси следуют за кривыми, пока идет опыт. Снимается само, когда вы меняете масштаб или сдвигаете график.</source>
        <translation>The axes follow the curves while the experiment runs. Turns itself off when you zoom or move the plot.</translation>
    </message>
    <message>
        <source>Сбросить масштаб</source>
        <translation>Reset zoom</translation>
    </message>
    <message>
        <source>Показать все кривые целиком и снова следовать за ними (клавиша Home, двойной щелчок по графику)</source>
        <translation>Show all curves whole and follow them again (Home key, double click on the plot)</translation>
    </message>
    <message>
        <source>Очистить график</source>
        <translation>Clear plot</translation>
    </message>
    <message>
        <source>Убрать все кривые; следующий цикл вывода начнет их заново</source>
        <translation>Remove all curves; the next output cycle starts them anew</translation>
    </message>
    <message>
        <source>Сохранить график…</source>
        <translation>Save plot…</translation>
    </message>
    <message>
        <source>Записать график в файл: рисунок PNG или SVG либо точки кривых в таблицу CSV, по окончанию имени файла</source>
        <translation>Write the plot to a file: a PNG or SVG picture, or the points of the curves as a CSV table, by the file name&apos;s ending</translation>
    </message>
    <message>
        <source>Колесо мыши — увеличить или уменьшить (с Ctrl — только по горизонтали, с Shift — только по вертикали); левая кнопка — обвести область и увеличить ее; правая кнопка — сдвинуть график; клавиши + и −, стрелки; Home или двойной щелчок — весь график</source>
        <translation>Mouse wheel — zoom in or out (with Ctrl horizontally only, with Shift vertically only); left button — drag a rectangle to zoom into it; right button — move the plot; keys + and −, arrows; Home or double click — the whole plot</translation>
    </message>
    <message>
        <source>Значения под указателем мыши</source>
        <translation>Values under the mouse pointer</translation>
    </message>
    <message>
        <source>%1 = %2    по вертикали: %3</source>
        <translation>%1 = %2    vertical: %3</translation>
    </message>
    <message>
        <source>T — время модели, с</source>
        <translation>T — model time, s</translation>
    </message>
    <message>
        <source>%1, прогон %2</source>
        <translation>%1, run %2</translation>
    </message>
    <message>
        <source>График сохраняется в файл .png, .svg или .csv, а не в «%1»</source>
        <translation>The plot is saved to a .png, .svg or .csv file, not to “%1”</translation>
    </message>
    <message>
        <source>Не удалось записать файл %1</source>
        <translation>Could not write the file %1</translation>
    </message>
    <message>
        <source>Построено программой Vornel1</source>
        <translation>Made by Vornel1</translation>
    </message>
    <message>
        <source>Сохранить график окна %1</source>
        <translation>Save the plot of window %1</translation>
    </message>
    <message>
        <source>Рисунок PNG (*.png);;Рисунок SVG (*.svg);;Точки кривых CSV (*.csv)</source>
        <translation>PNG picture (*.png);;SVG picture (*.svg);;Points of the curves, CSV (*.csv)</translation>
    </message>
    <message>
        <source>-график.png</source>
        <translation>-plot.png</translation>
    </message>
</context>
<context>
    <name>ui</name>
    <message>
        <source>Не удалось записать результаты в файл </source>
        <translation>Could not write the results to the file </translation>
    </message>
    <message>
        <source>, запись остановлена</source>
        <translation>; recording stopped</translation>
    </message>
    <message>
        <source>&amp;Файл</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Сохранить исходные данные…</source>
        <translation>Save input data…</translation>
    </message>
    <message>
        <source>Загрузить исходные данные…</source>
        <translation>Load input data…</translation>
    </message>
    <message>
        <source>Записывать результаты в файл CSV…</source>
        <translation>Record results to a CSV file…</translation>
    </message>
    <message>
        <source>Остановить запись результатов</source>
        <translation>Stop recording results</translation>
    </message>
    <message>
        <source>Закрыть окно</source>
        <translation>Close window</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>&amp;Вид</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>График…</source>
        <translation>Plot…</translation>
    </message>
    <message>
        <source>&amp;Справка</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Справка по этому окну</source>
        <translation>Help on this window</translation>
    </message>
    <message>
        <source>Сохранить исходные данные окна </source>
        <translation>Save the input data of window </translation>
    </message>
    <message>
        <source>Исходные данные Vornel1 (*.txt);;Все файлы (*)</source>
        <translation>Vornel1 input data (*.txt);;All files (*)</translation>
    </message>
    <message>
        <source>Загрузить исходные данные в окно </source>
        <translation>Load input data into window </translation>
    </message>
    <message>
        <source>Записывать результаты окна </source>
        <translation>Record the results of window </translation>
    </message>
    <message>
        <source> в файл</source>
        <translation> to a file</translation>
    </message>
    <message>
        <source>Таблица CSV (*.csv);;Все файлы (*)</source>
        <translation>CSV table (*.csv);;All files (*)</translation>
    </message>
    <message>
        <source>Не удалось записать файл </source>
        <translation>Could not write the file </translation>
    </message>
    <message>
        <source>Не удалось прочитать файл </source>
        <translation>Could not read the file </translation>
    </message>
    <message>
        <source>: это не файл, а папка, канал или устройство</source>
        <translation>: it is not a file but a folder, a pipe or a device</translation>
    </message>
    <message>
        <source>Файл </source>
        <translation>The file </translation>
    </message>
    <message>
        <source> слишком велик для файла исходных данных</source>
        <translation> is too large for an input data file</translation>
    </message>
    <message>
        <source>В файле </source>
        <translation>The file </translation>
    </message>
    <message>
        <source> нет исходных данных: в нем нет ни одной строки set, check или select, в окне ничего не изменено.</source>
        <translation> holds no input data: it has no set, check or select line; nothing in the window was changed.</translation>
    </message>
    <message>
        <source> — не текстовое поле</source>
        <translation> is not a text box</translation>
    </message>
    <message>
        <source> — не флажок</source>
        <translation> is not a check box</translation>
    </message>
    <message>
        <source> — не переключатель</source>
        <translation> is not an option button</translation>
    </message>
    <message>
        <source>после check </source>
        <translation>after check </translation>
    </message>
    <message>
        <source> нужно on или off</source>
        <translation> on or off is needed</translation>
    </message>
    <message>
        <source>лишнее «</source>
        <translation>unexpected «</translation>
    </message>
    <message>
        <source> сейчас недоступен</source>
        <translation> is not available now</translation>
    </message>
    <message>
        <source>В поле </source>
        <translation>The box </translation>
    </message>
    <message>
        <source> текст из нескольких строк: такой текст нельзя записать одной строкой файла. Исправьте текст поля и сохраните снова.</source>
        <translation> holds text of several lines, which cannot be written as one line of the file. Correct the text of the box and save again.</translation>
    </message>
    <message>
        <source>Исходные данные из файла </source>
        <translation>Input data from the file </translation>
    </message>
    <message>
        <source> не загружены, в окне ничего не изменено.
Строка </source>
        <translation> not loaded; nothing in the window was changed.
Line </translation>
    </message>
    <message>
        <source>это исходные данные окна </source>
        <translation>these are the input data of window </translation>
    </message>
    <message>
        <source>, а не окна </source>
        <translation>, not of window </translation>
    </message>
    <message>
        <source>» — в файле исходных данных бывают только строки open, set, check и select</source>
        <translation>» — an input data file holds only open, set, check and select lines</translation>
    </message>
    <message>
        <source>» — не элемент окна </source>
        <translation>» is not a control of window </translation>
    </message>
    <message>
        <source>в окне </source>
        <translation>window </translation>
    </message>
    <message>
        <source> нет элемента </source>
        <translation> has no control </translation>
    </message>
    <message>
        <source> загружены до строки </source>
        <translation> loaded up to line </translation>
    </message>
</context>
</TS>
