<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Form11</name>
    <message>
        <source>Vornel1    form11   Преобразования Галилея и Лоренца для расчета эффекта Доплера</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Введите правильно данные</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X1aso — координата x приемника (тела 1) в АСО, м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y1aso — координата y приемника (тела 1) в АСО, м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VX1aso — скорость приемника по оси x в АСО, м/с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VY1aso — скорость приемника по оси y в АСО, м/с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X2aso — координата x источника (тела 2) в АСО, м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y2aso — координата y источника (тела 2) в АСО, м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VX2aso — скорость источника по оси x в АСО, м/с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VY2aso — скорость источника по оси y в АСО, м/с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выполнить расчет для VXiso=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VXiso — скорость ИСО по оси x относительно АСО, м/с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>и T=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>taso — время данных в АСО, с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Расчетная схема</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Очистить рисунок</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закрыть форму</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ рисовать координаты и скорости в aso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>формула для расчета эффекта Доплера</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>классическая (3-1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>СТО (3-2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ увлечение среды движущейся ИСО</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>запаздывание сигнала источника по координатам </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>в АСО</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>в ИСО</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не учитывать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>для СТО согласовать в ИСО при t1aso=t2aso координаты по времени </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>источника</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>приемника</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>начала координат</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не делать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>угол луча зрения Q3aso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>угол луча зрения Q3iso</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>Vornel1     form 4        Отчет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>        1- приемник  2- источник  i - нимер условного периода</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Tn2(i)- время передачи сигнала начала i-го периода</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Tn1(i)=Tk1(i)- время приема сигнала начала i-го периода</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Xn2(i)- координата источника в начале i-го периода сигнала </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Xk1(i)- координата приемника при приема сигнала начала i-го периода</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - угол между скоростью приемника и осью X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Qn1(i) - угол между лучом зрения с источника и скоростью приемника </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - угол между скоростью источника и осью X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Qn2(i) - угол между лучом зрения с источника и скоростью источника </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    - условный период колебаний передатчика</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>     - частота передатчика </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>№ периода   Qn1(i)               Qn2(i)      наблюдаемая частота    расчетная частота </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>             обрабатываем сигналы условного периода № </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> координаты и время источника и приемника для начала и конца периода</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> угол луча зрения в начале условного периода = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> угол луча зрения в конце  условного периода = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> угол скорости приемника и источника в начале </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> периода Q1(</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> угол скорости приемника и источника в конце   </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> расчетная частота принимаемого сигнала в начале периода vn(</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> расчетная частота принимаемого сигнала в конце периода     vk(</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> наблюдаемый условный период на приемнике и реальная частота </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form7</name>
    <message>
        <source>Vornel1     Form7        Расчетная схема к эффекту Доплера</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form9</name>
    <message>
        <source>Введите правильно данные</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка решения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка в отчете </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Преобразования Лоренца нельзя  <byte value="xd"/>
использовать, если задана VY2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ПРОДОЛЖИТЬ ЭКСПЕРИМЕНТ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vornel1    form9    Эффект Доплера для переменных потенциалов создаваемых массами или зарядами</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X1: координата x приемника, м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y1: координата y приемника, м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VX1: скорость приемника по x, м/с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VY1: скорость приемника по y, м/с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X2: координата x источника, м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y2: координата y источника, м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VX2: скорость источника по x, м/с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VY2: скорость источника по y, м/с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>K: постоянная взаимодействия, Н·м²/кг² (для зарядов Н·м²/Кл²)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m1: масса (или заряд) приемника, кг (Кл)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m20: средняя масса (или заряд) источника, кг (Кл)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dm2: амплитуда колебаний массы (заряда) источника, кг (Кл)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>v0, 1/с =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>v0: частота колебаний источника, 1/с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>шаг решения, с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dt: шаг решения, с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NC0, шт</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NC0: число шагов между выводами на рисунок, шт</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>потенциалы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ньютона (Кулона)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Лиенара-Вихерта</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Лоренца</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ОТО1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OTO2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ учесть реальное запаздывание потенциалов по координатам</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   при этом использовать потенциалы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>запаздывающие от m2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>запаздывающие к m1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kT1 = √(1 − (V1/Vs)²): множитель времени приема</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kT2 = √(1 − (V2/Vs)²): расчетные частоты берут v0/kT2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ анимация</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ отчет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Начать эксперимент</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Остановить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Продолжить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Очистить рисунок</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закрыть форму</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> T, с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T: время, с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T2: время запаздывания потенциала, с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E, едениц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E: напряженность поля источника у приемника, Н на единицу m1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>№ периода</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>номер законченного периода</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xn2: координата x источника в начале периода, м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yn2: координата y источника в начале периода, м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tn2: время передачи сигнала начала периода, с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QV1: направление скорости приемника, град</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xk1: координата x приемника при приеме сигнала, м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yk1: координата y приемника при приеме сигнала, м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tk1: время приема сигнала начала периода, с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QV2: направление скорости источника, град</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qn3: угол луча зрения в начале периода, град</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qn1: угол скорости приемника к лучу зрения в начале периода, град</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qn2: угол скорости источника к лучу зрения в начале периода, град</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qk3: угол луча зрения в конце периода, град</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qk1: угол скорости приемника к лучу зрения в конце периода, град</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qk2: угол скорости источника к лучу зрения в конце периода, град</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vn: расчетная частота в начале периода, 1/с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vk: расчетная частота в конце периода, 1/с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vsr: средняя расчетная частота периода, 1/с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>v: наблюдаемая частота периода, 1/с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вывести на график полученные экспериментальные точки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Расчетные точки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Очистить график</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
