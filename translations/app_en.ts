<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>About</name>
    <message>
        <source>Лицензия: проприетарная, все права защищены.</source>
        <translation>Licence: proprietary, all rights reserved.</translation>
    </message>
    <message>
        <source>О программе Vornel1</source>
        <translation>About Vornel1</translation>
    </message>
    <message>
        <source>Vornel1, версия </source>
        <translation>Vornel1, version </translation>
    </message>
    <message>
        <source>Программа для экспериментальной проверки различных принципов относительности на математических моделях систем тел: масс или зарядов при выбранном законе взаимодействия, движущегося стержня, источника и приемника сигнала, ящика с шарами, электрона в линейном ускорителе, соударяющихся упругих шаров. Уравнения движения решаются методом Рунге-Кутта, а движение, траектории, силы и графики рисуются на общем рисунке главного окна.

Справка по кнопкам всех окон — кнопка «About» главного окна.

</source>
        <translation>A program for checking various principles of relativity by experiment on mathematical models of systems of bodies: masses or charges under a chosen law of interaction, a moving rod, a signal source and receiver, a box with balls, an electron in a linear accelerator, colliding elastic balls. The equations of motion are solved by the Runge–Kutta method, and the motion, trajectories, forces and plots are drawn on the shared drawing of the main window.

Help on the buttons of all windows: the “About” button of the main window.

</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Это окно в этой версии программы еще не готово</source>
        <translation>This window is not ready yet in this version of the program</translation>
    </message>
    <message>
        <source>Vornel1        form1        Принципы относительности   </source>
        <translation>Vornel1        form1        Principles of relativity   </translation>
    </message>
    <message>
        <source>ML, м/см</source>
        <translation>ML, m/cm</translation>
    </message>
    <message>
        <source>MT, с/см</source>
        <translation>MT, s/cm</translation>
    </message>
    <message>
        <source>MV, (м/с)/см</source>
        <translation>MV, (m/s)/cm</translation>
    </message>
    <message>
        <source>MA, (м/с^2)/см</source>
        <translation>MA, (m/s^2)/cm</translation>
    </message>
    <message>
        <source>Mv/v0, (ед./см)</source>
        <translation>Mv/v0, (1/cm)</translation>
    </message>
    <message>
        <source>MF, Н/см</source>
        <translation>MF, N/cm</translation>
    </message>
    <message>
        <source>X0, см</source>
        <translation>X0, cm</translation>
    </message>
    <message>
        <source>Y0, см</source>
        <translation>Y0, cm</translation>
    </message>
    <message>
        <source>Скорость потенциала Vs, м/с</source>
        <translation>Potential speed Vs, m/s</translation>
    </message>
    <message>
        <source>Ошибка сохранения изображения</source>
        <translation>Error saving the picture</translation>
    </message>
    <message>
        <source>Сохранить рисунок как…</source>
        <translation>Save picture as…</translation>
    </message>
    <message>
        <source>О программе Vornel1…</source>
        <translation>About Vornel1…</translation>
    </message>
    <message>
        <source>Сохранить рисунок как</source>
        <translation>Save picture as</translation>
    </message>
    <message>
        <source>Рисунок PNG (*.png);;Рисунок BMP (*.bmp)</source>
        <translation>PNG picture (*.png);;BMP picture (*.bmp)</translation>
    </message>
    <message>
        <source>Рисунок сохраняется в файл .png или .bmp, а не в «</source>
        <translation>The picture is saved to a .png or .bmp file, not to «</translation>
    </message>
    <message>
        <source>Не могу найти эту точку</source>
        <translation>Cannot find this point</translation>
    </message>
    <message>
        <source>ML — масштаб длины: метров в одной клетке (см) рисунка, м/см</source>
        <translation>ML — length scale: metres per cell (cm) of the drawing, m/cm</translation>
    </message>
    <message>
        <source>MT — масштаб времени: секунд в одной клетке рисунка, с/см</source>
        <translation>MT — time scale: seconds per cell of the drawing, s/cm</translation>
    </message>
    <message>
        <source>MV — масштаб скорости: метров в секунду в одной клетке рисунка, (м/с)/см</source>
        <translation>MV — velocity scale: metres per second per cell of the drawing, (m/s)/cm</translation>
    </message>
    <message>
        <source>MA — масштаб ускорения: м/с^2 в одной клетке рисунка, (м/с^2)/см</source>
        <translation>MA — acceleration scale: m/s^2 per cell of the drawing, (m/s^2)/cm</translation>
    </message>
    <message>
        <source>Mv/v0 — масштаб относительной частоты v/v0: единиц в одной клетке рисунка, ед./см</source>
        <translation>Mv/v0 — scale of the relative frequency v/v0: units per cell of the drawing, units/cm</translation>
    </message>
    <message>
        <source>MF — масштаб силы (и энергии): ньютонов в одной клетке рисунка, Н/см</source>
        <translation>MF — force (and energy) scale: newtons per cell of the drawing, N/cm</translation>
    </message>
    <message>
        <source>Относительность одновременности</source>
        <translation>Relativity of simultaneity</translation>
    </message>
    <message>
        <source>Преобразования Галилея и Лоренца</source>
        <translation>Galilean and Lorentz transformations</translation>
    </message>
    <message>
        <source>X0 — сдвиг начала координат модели по горизонтали, клеток рисунка (см)</source>
        <translation>X0 — horizontal shift of the model origin, cells of the drawing (cm)</translation>
    </message>
    <message>
        <source>Y0 — сдвиг начала координат модели по вертикали, клеток рисунка (см)</source>
        <translation>Y0 — vertical shift of the model origin, cells of the drawing (cm)</translation>
    </message>
    <message>
        <source>Vs — скорость распространения сигнала или потенциала, м/с</source>
        <translation>Vs — propagation speed of the signal or potential, m/s</translation>
    </message>
    <message>
        <source>Эффект Доплера</source>
        <translation>Doppler effect</translation>
    </message>
    <message>
        <source>Потенциалы и силы</source>
        <translation>Potentials and forces</translation>
    </message>
    <message>
        <source>Ящик</source>
        <translation>Box</translation>
    </message>
    <message>
        <source>Ускоритель</source>
        <translation>Accelerator</translation>
    </message>
    <message>
        <source>Удар</source>
        <translation>Collision</translation>
    </message>
    <message>
        <source>Сохранить рисунок с №</source>
        <translation>Save picture No.</translation>
    </message>
    <message>
        <source>Номер файла рисунка: рисунок сохраняется в файл Vornel&lt;номер&gt;.bmp</source>
        <translation>Number of the picture file: the picture is saved to the file Vornel&lt;number&gt;.bmp</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Vornel1: опыты с моделями тел для проверки принципов относительности</source>
        <translation>Vornel1: experiments with models of bodies to check principles of relativity</translation>
    </message>
    <message>
        <source>        Краткая справка по кнопкам программы Vornel1</source>
        <translation>        A short guide to the buttons of Vornel1</translation>
    </message>
    <message>
        <source>Кнопки при нажатии на которые выполняются идентичные действия на всех формах программы</source>
        <translation>Buttons that do the same in every form of the program</translation>
    </message>
    <message>
        <source>&lt;Начать эксперимент&gt; Начинается вычислительный эксперимент на математической модели какой-то системы тел с заданными параметрами функционирования системы и с заданным шагом решения системы дифференциальных уравнений, описывающих поведение системы, численным методом Рунге-Кутта</source>
        <translation>&lt;Start experiment&gt; Starts a computational experiment on the mathematical model of a system of bodies with the given parameters of the system and the given step for solving the system of differential equations that describe its behaviour by the Runge–Kutta numerical method</translation>
    </message>
    <message>
        <source>&lt;Остановить&gt; Остановить выполнение эксперимента </source>
        <translation>&lt;Stop&gt; Stops the experiment </translation>
    </message>
    <message>
        <source>&lt;Продолжить&gt; Продолжить выполнение эксперимента </source>
        <translation>&lt;Continue&gt; Continues the experiment </translation>
    </message>
    <message>
        <source>&lt;Сделать NC0 шагов&gt; Сделать NC0 шагов решения системы дифференциальных уравнений после остановки эксперимента и опять его остановить. </source>
        <translation>&lt;Do NC0 steps&gt; After the experiment has stopped, does NC0 steps of the solution of the system of differential equations and stops it again. </translation>
    </message>
    <message>
        <source>&lt;Очистить рисунок&gt; Очистить рисунок, расположенный на форме 1, с форматированием его в заданных там же масштабах, для анимации моделируемых процессов. </source>
        <translation>&lt;Clear drawing&gt; Clears the drawing on form 1 and lays it out in the scales set there, for animating the modelled processes. </translation>
    </message>
    <message>
        <source>&lt;Закрыть форму&gt; Закрыть данную форму программы, т.е. из памяти компьютера выгружается только форма, на которой расположена эта кнопка. При этом форма пропадает и в панели задач. А на тех формах, где нет этой кнопки, они выгружаются из памяти, как обычно нажатием на красный крестик в правом верхнем углу формы. </source>
        <translation>&lt;Close window&gt; Closes this form of the program: only the form with this button is unloaded from the computer&apos;s memory, and it disappears from the task bar too. Forms without this button are unloaded as usual with the close box in the upper right corner of the form. </translation>
    </message>
    <message>
        <source>Другие действия, которые выполняются при клике мышкой по специфическим кнопкам программы Vornel1, расположенным на различных ее формах</source>
        <translation>What the buttons particular to the various forms of Vornel1 do when clicked</translation>
    </message>
    <message>
        <source>           Форма 1 Принципы относительности </source>
        <translation>           Form 1 Principles of relativity </translation>
    </message>
    <message>
        <source>&lt;Относительность одновременности&gt; - загружается форма &lt;Относительность одновременности&gt;</source>
        <translation>&lt;Relativity of simultaneity&gt; - opens the form &lt;Relativity of simultaneity&gt;</translation>
    </message>
    <message>
        <source>&lt;Преобразования Галилея и Лоренца&gt; - загружается форма &lt;Преобразования Галилея и Лоренца для расчета эффекта Доплера&gt;</source>
        <translation>&lt;Galilean and Lorentz transformations&gt; - opens the form &lt;Galilean and Lorentz transformations for calculating the Doppler effect&gt;</translation>
    </message>
    <message>
        <source>&lt;Эффект Доплера&gt; - загружается форма &lt;Эффект Доплера для переменных потенциалов создаваемых массами или зарядами&gt;</source>
        <translation>&lt;Doppler effect&gt; - opens the form &lt;Doppler effect for variable potentials created by masses or charges&gt;</translation>
    </message>
    <message>
        <source>&lt;Потенциалы и силы&gt; - загружается форма &lt;Потенциалы и силы&gt;</source>
        <translation>&lt;Potentials and forces&gt; - opens the form &lt;Potentials and forces&gt;</translation>
    </message>
    <message>
        <source>&lt;Ящик&gt; - загружается форма &lt;Разгон ящика с шарами&gt; </source>
        <translation>&lt;Box&gt; - opens the form &lt;Acceleration of a box with balls&gt; </translation>
    </message>
    <message>
        <source>&lt;Ускоритель&gt; - загружается форма &lt;Линейный ускоритель&gt; </source>
        <translation>&lt;Accelerator&gt; - opens the form &lt;Linear accelerator&gt; </translation>
    </message>
    <message>
        <source>&lt;Удар&gt; - загружается форма &lt;Удар двух абсолютно упругих шаров&gt; </source>
        <translation>&lt;Collision&gt; - opens the form &lt;Collision of two perfectly elastic balls&gt; </translation>
    </message>
    <message>
        <source>&lt;TimeZap&gt; - загружается форма &lt;Функции запаздывания сигнала или потенциала&gt; </source>
        <translation>&lt;TimeZap&gt; - opens the form &lt;Retardation functions of a signal or potential&gt; </translation>
    </message>
    <message>
        <source>&lt;Сохранить рисунок&gt; - рисунок сохраняется в формате bmp в папку, где находится программа. </source>
        <translation>&lt;Save picture&gt; - the picture is saved in bmp format to the folder the program is in. </translation>
    </message>
    <message>
        <source>&lt;About&gt; - загружается форма &lt;About&gt; с краткой справкой по действию кнопок на различных формах программы, текст которой вы сейчас читаете. </source>
        <translation>&lt;About&gt; - opens the form &lt;About&gt; with a short guide to the buttons of the various forms of the program, which you are reading now. </translation>
    </message>
    <message>
        <source>&lt;Выход&gt; - из памяти компьютера выгружается программа Vornel1 (на всех остальных формах программы находятся кнопки &lt;Закрыть форму&gt;)</source>
        <translation>&lt;Exit&gt; - unloads Vornel1 from the computer&apos;s memory (all the other forms of the program have &lt;Close window&gt; buttons)</translation>
    </message>
    <message>
        <source>           Форма 10 Относительность одновременности </source>
        <translation>           Form 10 Relativity of simultaneity </translation>
    </message>
    <message>
        <source>&lt;Рассчитать время движения света или координатное время при VXiso=&gt; - рассчитывается по одному из выбранных вариантов расчета время движения сигналов (в данном случае световых) от левого и правого концов стержня, вылетевших одновременно, до наблюдателя (находящегося в ИСО в точке с заданной координатой Xn) и над синим стержнем, отражающим его реальные размеры, рисуется видимый наблюдателем стержень (зеленым цветом) при разном времени наблюдения двух концов стержня и указывается время движения сигнала от этих двух концов стержня до наблюдателя.</source>
        <translation>&lt;Calculate the light travel time or the coordinate time at VXiso=&gt; - by one of the chosen ways of calculation, computes the travel time of the signals (here, of light) sent at the same moment from the left and right ends of the rod to the observer (in the IFR at the point with the given coordinate Xn); above the blue rod, which shows its real size, the rod as the observer sees it is drawn (in green) for the different observation times of its two ends, and the travel times of the signals from the two ends to the observer are shown.</translation>
    </message>
    <message>
        <source>&lt;Согласовать время&gt; - происходит расчет времени вылета сигнала от левого и правого концов стержня так, чтобы сигналы достигли наблюдателя одновременно. И красным цветом рисуется стержень с размерами, которые будет видеть наблюдатель на самом деле, т.е. одновременно.</source>
        <translation>&lt;Synchronise times&gt; - computes the emission times of the signals from the left and right ends of the rod so that the signals reach the observer at the same moment, and draws in red the rod with the size the observer will really see, that is, simultaneously.</translation>
    </message>
    <message>
        <source>           Форма 11 Преобразования Галилея и Лоренца для расчета эффекта Доплера</source>
        <translation>           Form 11 Galilean and Lorentz transformations for calculating the Doppler effect</translation>
    </message>
    <message>
        <source>&lt;Выполнить расчет для VXiso=&gt; - происходит пересчет координат и скоростей источника и приемника, заданных в АСО (исходная ИСО), согласно преобразованиям Галилея или Лоренца, и наблюдаемых из ИСО, движущейся с заданной скоростью относительно АСО, а потом по этим координатам и скоростям происходит расчет эффекта Доплера или по классической формуле Лоренца или по релятивистской формуле Айвса, которая включает в себя две частные формулы Эйнштейна. При этом после преобразований Лоренца происходит еще и согласование координатного времени.</source>
        <translation>&lt;Calculate for VXiso=&gt; - transforms the coordinates and velocities of the source and the receiver given in the AFR (the original IFR) by the Galilean or Lorentz transformations into those observed from an IFR moving at the given velocity relative to the AFR, and from these coordinates and velocities computes the Doppler effect either by Lorentz&apos;s classical formula or by Ives&apos;s relativistic formula, which contains Einstein&apos;s two special formulas. After the Lorentz transformations the coordinate time is synchronised as well.</translation>
    </message>
    <message>
        <source>&lt;Расчетная схема&gt; - загружается форма с расчетной схемой, где отражены обозначения координат, углов и скоростей использованных в расчете на этой форме.</source>
        <translation>&lt;Diagram&gt; - opens a form with the calculation diagram, which shows the symbols of the coordinates, angles and velocities used in the calculation on this form.</translation>
    </message>
    <message>
        <source>        Форма 9 Эффект Доплера для переменных потенциалов создаваемых массами или зарядами</source>
        <translation>        Form 9 Doppler effect for variable potentials created by masses or charges</translation>
    </message>
    <message>
        <source>&lt;Вывести на график полученные экспериментальные точки&gt; С разверткой по среднему за период углу наблюдения для каждого принятого периода сигнала на график выводится значение эффекта Доплера, получившееся по наблюдаемым в эксперименте данным.</source>
        <translation>&lt;Plot the experimental points obtained&gt; For each received period of the signal, the Doppler effect found from the data observed in the experiment is plotted against the mean observation angle over the period.</translation>
    </message>
    <message>
        <source>&lt;Расчетные точки&gt; На тот же график выводятся для тех же средних углов наблюдения значения эффекта Доплера, рассчитанные или по классической или по релятивистской формуле (как полусумма двух мгновенных значений для двух углов наблюдения, т.е. в начале и в конце каждого принятого периода сигнала).</source>
        <translation>&lt;Calculated points&gt; On the same plot, for the same mean observation angles, the Doppler effect calculated by the classical or the relativistic formula is shown (as the half-sum of two instantaneous values for two observation angles, at the beginning and at the end of each received period of the signal).</translation>
    </message>
    <message>
        <source>&lt;Очистить график&gt; На форме 1 очищается рисунок, так же, как и при нажатии на кнопку &lt;Очистить рисунок&gt;, но координатная сетка рисуется не для анимации моделируемого процесса, а для построения графиков по наблюдаемым или расчетным точкам.</source>
        <translation>&lt;Clear graph&gt; Clears the drawing on form 1 as the &lt;Clear drawing&gt; button does, but the coordinate grid is drawn for plotting observed or calculated points rather than for animating the modelled process.</translation>
    </message>
    <message>
        <source>           Форма 12 Потенциалы и силы</source>
        <translation>           Form 12 Potentials and forces</translation>
    </message>
    <message>
        <source>&lt;Выполнить тест&gt; По заданным потенциалам для расчета сил взаимодействия между двумя зарядами или массами выполняется вычислительный эксперимент для выбранной системы тел (задачи), результат которого широко известен из учебников при аналитическом решении данной задачи, для проверки как самих формул для расчета различных потенциалов, использующихся в программе, так и для определения погрешности решения данной задачи численными методами с различными шагами решения.</source>
        <translation>&lt;Run test&gt; With the given potentials for calculating the forces of interaction between two charges or masses, runs a computational experiment for the chosen system of bodies (problem) whose result is well known from textbooks as the analytical solution of the problem, both to check the formulas of the various potentials used in the program and to find the error of solving the problem numerically with various steps.</translation>
    </message>
    <message>
        <source>&lt;Начать эксперимент в ИСО с данными заданными в АСО&gt; Выполняются преобразования Галилея или Лоренца для исходных данных (координат, скоростей и времени) из АСО в ИСО и потом вычислительный эксперимент выполняется в ИСО с новыми начальными данными.</source>
        <translation>&lt;Start experiment in the IFR with data given in the AFR&gt; Transforms the initial data (coordinates, velocities and time) from the AFR to the IFR by the Galilean or Lorentz transformations, and then runs the computational experiment in the IFR with the new initial data.</translation>
    </message>
    <message>
        <source>&lt;Нарисовать ежик напряженности от воздействия m1 на m2&gt; По заданному закону для расчета потенциала заряда (массы) m1, движущейся с заданной скоростью, рассчитывается сила, с которой он воздействует на движущийся со своей скоростью заряд (массу) m2 при его различных положениях относительно m1, и потом из этих положений рисуется (на левом рисунке) вектор силы, с которой m1 воздействует на m2. А на правом рисунке все эти же вектора рисуются так, что они кончаются в точке, где расположен заряд m1, и получается картинка похожая на ежика.</source>
        <translation>&lt;Draw the field &quot;hedgehog&quot; of the action of m1 on m2&gt; By the given law for the potential of the charge (mass) m1 moving at the given velocity, the force with which it acts on the charge (mass) m2, moving at its own velocity, is calculated at various positions of m2 relative to m1, and from these positions the vector of the force of m1 on m2 is drawn (on the left picture). On the right picture the same vectors are drawn so that they end at the point where the charge m1 is, which gives a picture resembling a hedgehog.</translation>
    </message>
    <message>
        <source>           Форма 8 Функции запаздывания сигнала или потенциала</source>
        <translation>           Form 8 Retardation functions of a signal or potential</translation>
    </message>
    <message>
        <source>&lt;Рассчитать время движения сигнала или потенциала от источника до приемника и их новые координаты&gt; По выбранной функции, которые используются в программе Vornel1, рассчитывается время распространения сигнала или потенциала (Т1 или Т2) и координаты источника и приемника, когда сигнал или потенциал покинул источник 2 и был принят на приемнике 1. </source>
        <translation>&lt;Calculate the travel time of the signal or potential from the source to the receiver, and their new coordinates&gt; By the chosen function (one of those used in Vornel1), calculates the propagation time of the signal or potential (T1 or T2) and the coordinates of the source and the receiver when the signal or potential left source 2 and was received at receiver 1. </translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Vornel1     Справка</source>
        <translation>Vornel1     Help</translation>
    </message>
</context>
</TS>
