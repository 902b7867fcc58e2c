<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Form11</name>
    <message>
        <source>Vornel1    form11   Преобразования Галилея и Лоренца для расчета эффекта Доплера</source>
        <translation>Vornel1    form11   Galilean and Lorentz transformations for the Doppler effect</translation>
    </message>
    <message>
        <source>Введите правильно данные</source>
        <translation>Enter the data correctly</translation>
    </message>
    <message>
        <source>X1aso — координата x приемника (тела 1) в АСО, м</source>
        <translation>X1aso — x coordinate of the receiver (body 1) in the absolute frame, m</translation>
    </message>
    <message>
        <source>Y1aso — координата y приемника (тела 1) в АСО, м</source>
        <translation>Y1aso — y coordinate of the receiver (body 1) in the absolute frame, m</translation>
    </message>
    <message>
        <source>VX1aso — скорость приемника по оси x в АСО, м/с</source>
        <translation>VX1aso — velocity of the receiver along the x axis in the absolute frame, m/s</translation>
    </message>
    <message>
        <source>VY1aso — скорость приемника по оси y в АСО, м/с</source>
        <translation>VY1aso — velocity of the receiver along the y axis in the absolute frame, m/s</translation>
    </message>
    <message>
        <source>X2aso — координата x источника (тела 2) в АСО, м</source>
        <translation>X2aso — x coordinate of the source (body 2) in the absolute frame, m</translation>
    </message>
    <message>
        <source>Y2aso — координата y источника (тела 2) в АСО, м</source>
        <translation>Y2aso — y coordinate of the source (body 2) in the absolute frame, m</translation>
    </message>
    <message>
        <source>VX2aso — скорость источника по оси x в АСО, м/с</source>
        <translation>VX2aso — velocity of the source along the x axis in the absolute frame, m/s</translation>
    </message>
    <message>
        <source>VY2aso — скорость источника по оси y в АСО, м/с</source>
        <translation>VY2aso — velocity of the source along the y axis in the absolute frame, m/s</translation>
    </message>
    <message>
        <source>Выполнить расчет для VXiso=</source>
        <translation>Calculate for VXiso=</translation>
    </message>
    <message>
        <source>VXiso — скорость ИСО по оси x относительно АСО, м/с</source>
        <translation>VXiso — velocity of the inertial frame along the x axis relative to the absolute frame, m/s</translation>
    </message>
    <message>
        <source>и T=</source>
        <translation>and T=</translation>
    </message>
    <message>
        <source>taso — время данных в АСО, с</source>
        <translation>taso — time of the data in the absolute frame, s</translation>
    </message>
    <message>
        <source>Расчетная схема</source>
        <translation>Diagram</translation>
    </message>
    <message>
        <source>Очистить рисунок</source>
        <translation>Clear drawing</translation>
    </message>
    <message>
        <source>Закрыть форму</source>
        <translation>Close window</translation>
    </message>
    <message>
        <source>+ рисовать координаты и скорости в aso</source>
        <translation>+ draw positions and velocities in aso</translation>
    </message>
    <message>
        <source>формула для расчета эффекта Доплера</source>
        <translation>formula of the Doppler shift</translation>
    </message>
    <message>
        <source>классическая (3-1)</source>
        <translation>classical (3-1)</translation>
    </message>
    <message>
        <source>СТО (3-2)</source>
        <translation>relativistic (3-2)</translation>
    </message>
    <message>
        <source>+ увлечение среды движущейся ИСО</source>
        <translation>+ medium dragged by the moving inertial frame</translation>
    </message>
    <message>
        <source>запаздывание сигнала источника по координатам </source>
        <translation>retarded position of the source </translation>
    </message>
    <message>
        <source>в АСО</source>
        <translation>in the absolute frame</translation>
    </message>
    <message>
        <source>в ИСО</source>
        <translation>in the inertial frame</translation>
    </message>
    <message>
        <source>не учитывать</source>
        <translation>neglect</translation>
    </message>
    <message>
        <source>для СТО согласовать в ИСО при t1aso=t2aso координаты по времени </source>
        <translation>SR, t1aso=t2aso: inertial-frame positions at the time of </translation>
    </message>
    <message>
        <source>источника</source>
        <translation>the source</translation>
    </message>
    <message>
        <source>приемника</source>
        <translation>the receiver</translation>
    </message>
    <message>
        <source>начала координат</source>
        <translation>the origin</translation>
    </message>
    <message>
        <source>не делать</source>
        <translation>do not</translation>
    </message>
    <message>
        <source>угол луча зрения Q3aso</source>
        <translation>line-of-sight angle Q3aso</translation>
    </message>
    <message>
        <source>угол луча зрения Q3iso</source>
        <translation>line-of-sight angle Q3iso</translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>Vornel1     form 4        Отчет</source>
        <translation>Vornel1     form 4        Report</translation>
    </message>
    <message>
        <source>        1- приемник  2- источник  i - нимер условного периода</source>
        <translation>        1- receiver  2- source  i - number of the nominal period</translation>
    </message>
    <message>
        <source> Tn2(i)- время передачи сигнала начала i-го периода</source>
        <translation> Tn2(i)- emission time of the signal starting period i</translation>
    </message>
    <message>
        <source> Tn1(i)=Tk1(i)- время приема сигнала начала i-го периода</source>
        <translation> Tn1(i)=Tk1(i)- reception time of the signal starting period i</translation>
    </message>
    <message>
        <source> Xn2(i)- координата источника в начале i-го периода сигнала </source>
        <translation> Xn2(i)- position of the source at the start of signal period i </translation>
    </message>
    <message>
        <source> Xk1(i)- координата приемника при приема сигнала начала i-го периода</source>
        <translation> Xk1(i)- position of the receiver on receiving the signal starting period i</translation>
    </message>
    <message>
        <source> - угол между скоростью приемника и осью X</source>
        <translation> - angle between the receiver velocity and the X axis</translation>
    </message>
    <message>
        <source> Qn1(i) - угол между лучом зрения с источника и скоростью приемника </source>
        <translation> Qn1(i) - angle between the line of sight from the source and the receiver velocity </translation>
    </message>
    <message>
        <source> - угол между скоростью источника и осью X</source>
        <translation> - angle between the source velocity and the X axis</translation>
    </message>
    <message>
        <source> Qn2(i) - угол между лучом зрения с источника и скоростью источника </source>
        <translation> Qn2(i) - angle between the line of sight from the source and the source velocity </translation>
    </message>
    <message>
        <source>    - условный период колебаний передатчика</source>
        <translation>    - nominal oscillation period of the transmitter</translation>
    </message>
    <message>
        <source>     - частота передатчика </source>
        <translation>     - transmitter frequency </translation>
    </message>
    <message>
        <source>№ периода   Qn1(i)               Qn2(i)      наблюдаемая частота    расчетная частота </source>
        <translation>period No.   Qn1(i)               Qn2(i)      observed frequency    calculated frequency </translation>
    </message>
    <message>
        <source>             обрабатываем сигналы условного периода № </source>
        <translation>             processing the signals of nominal period No. </translation>
    </message>
    <message>
        <source> координаты и время источника и приемника для начала и конца периода</source>
        <translation> positions and times of the source and the receiver at the start and end of the period</translation>
    </message>
    <message>
        <source> угол луча зрения в начале условного периода = </source>
        <translation> line-of-sight angle at the start of the nominal period = </translation>
    </message>
    <message>
        <source> угол луча зрения в конце  условного периода = </source>
        <translation> line-of-sight angle at the end of the nominal period = </translation>
    </message>
    <message>
        <source> угол скорости приемника и источника в начале </source>
        <translation> velocity angles of receiver and source at the start of period </translation>
    </message>
    <message>
        <source> периода Q1(</source>
        <translation>   Q1(</translation>
    </message>
    <message>
        <source> угол скорости приемника и источника в конце   </source>
        <translation> velocity angles of receiver and source at the end of period </translation>
    </message>
    <message>
        <source> расчетная частота принимаемого сигнала в начале периода vn(</source>
        <translation> calculated frequency of the received signal at the period start vn(</translation>
    </message>
    <message>
        <source> расчетная частота принимаемого сигнала в конце периода     vk(</source>
        <translation> calculated frequency of the received signal at the period end     vk(</translation>
    </message>
    <message>
        <source> наблюдаемый условный период на приемнике и реальная частота </source>
        <translation> nominal period observed at the receiver and the actual frequency </translation>
    </message>
</context>
<context>
    <name>Form7</name>
    <message>
        <source>Vornel1     Form7        Расчетная схема к эффекту Доплера</source>
        <translation>Vornel1     Form7        Diagram for the Doppler effect</translation>
    </message>
</context>
<context>
    <name>Form9</name>
    <message>
        <source>Введите правильно данные</source>
        <translation>Enter the data correctly</translation>
    </message>
    <message>
        <source>Ошибка решения</source>
        <translation>Error in solving the equations</translation>
    </message>
    <message>
        <source>Ошибка в отчете </source>
        <translation>Error in the report </translation>
    </message>
    <message>
        <source> Преобразования Лоренца нельзя  <byte value="xd"/>
использовать, если задана VY2</source>
        <translation> The Lorentz transformation cannot  <byte value="xd"/>
be used when VY2 is given</translation>
    </message>
    <message>
        <source>ПРОДОЛЖИТЬ ЭКСПЕРИМЕНТ</source>
        <translation>CONTINUE THE EXPERIMENT</translation>
    </message>
    <message>
        <source>Vornel1    form9    Эффект Доплера для переменных потенциалов создаваемых массами или зарядами</source>
        <translation>Vornel1    form9    Doppler effect for variable potentials of masses or charges</translation>
    </message>
    <message>
        <source>X1: координата x приемника, м</source>
        <translation>X1: x coordinate of the receiver, m</translation>
    </message>
    <message>
        <source>Y1: координата y приемника, м</source>
        <translation>Y1: y coordinate of the receiver, m</translation>
    </message>
    <message>
        <source>VX1: скорость приемника по x, м/с</source>
        <translation>VX1: velocity of the receiver along x, m/s</translation>
    </message>
    <message>
        <source>VY1: скорость приемника по y, м/с</source>
        <translation>VY1: velocity of the receiver along y, m/s</translation>
    </message>
    <message>
        <source>X2: координата x источника, м</source>
        <translation>X2: x coordinate of the source, m</translation>
    </message>
    <message>
        <source>Y2: координата y источника, м</source>
        <translation>Y2: y coordinate of the source, m</translation>
    </message>
    <message>
        <source>VX2: скорость источника по x, м/с</source>
        <translation>VX2: velocity of the source along x, m/s</translation>
    </message>
    <message>
        <source>VY2: скорость источника по y, м/с</source>
        <translation>VY2: velocity of the source along y, m/s</translation>
    </message>
    <message>
        <source>K: постоянная взаимодействия, Н·м²/кг² (для зарядов Н·м²/Кл²)</source>
        <translation>K: coupling constant, N·m²/kg² (for charges N·m²/C²)</translation>
    </message>
    <message>
        <source>m1: масса (или заряд) приемника, кг (Кл)</source>
        <translation>m1: mass (or charge) of the receiver, kg (C)</translation>
    </message>
    <message>
        <source>m20: средняя масса (или заряд) источника, кг (Кл)</source>
        <translation>m20: mean mass (or charge) of the source, kg (C)</translation>
    </message>
    <message>
        <source>dm2: амплитуда колебаний массы (заряда) источника, кг (Кл)</source>
        <translation>dm2: amplitude of the oscillation of the source mass (charge), kg (C)</translation>
    </message>
    <message>
        <source>v0, 1/с =</source>
        <translation>v0, 1/s =</translation>
    </message>
    <message>
        <source>v0: частота колебаний источника, 1/с</source>
        <translation>v0: oscillation frequency of the source, 1/s</translation>
    </message>
    <message>
        <source>шаг решения, с</source>
        <translation>time step, s</translation>
    </message>
    <message>
        <source>dt: шаг решения, с</source>
        <translation>dt: integration step, s</translation>
    </message>
    <message>
        <source>NC0, шт</source>
        <translation>NC0</translation>
    </message>
    <message>
        <source>NC0: число шагов между выводами на рисунок, шт</source>
        <translation>NC0: number of integration steps between outputs to the drawing</translation>
    </message>
    <message>
        <source>потенциалы</source>
        <translation>potentials</translation>
    </message>
    <message>
        <source>Ньютона (Кулона)</source>
        <translation>Newton (Coulomb)</translation>
    </message>
    <message>
        <source>Лиенара-Вихерта</source>
        <translation>Liénard–Wiechert</translation>
    </message>
    <message>
        <source>Лоренца</source>
        <translation>Lorentz</translation>
    </message>
    <message>
        <source>ОТО1</source>
        <translation>GR1</translation>
    </message>
    <message>
        <source>OTO2</source>
        <translation>GR2</translation>
    </message>
    <message>
        <source>+ учесть реальное запаздывание потенциалов по координатам</source>
        <translation>+ allow for the actual retardation of the potentials in position</translation>
    </message>
    <message>
        <source>   при этом использовать потенциалы</source>
        <translation>   using the potentials</translation>
    </message>
    <message>
        <source>запаздывающие от m2</source>
        <translation>retarded from m2</translation>
    </message>
    <message>
        <source>запаздывающие к m1</source>
        <translation>retarded to m1</translation>
    </message>
    <message>
        <source>kT1 = √(1 − (V1/Vs)²): множитель времени приема</source>
        <translation>kT1 = √(1 − (V1/Vs)²): factor applied to the reception time</translation>
    </message>
    <message>
        <source>kT2 = √(1 − (V2/Vs)²): расчетные частоты берут v0/kT2</source>
        <translation>kT2 = √(1 − (V2/Vs)²): the calculated frequencies use v0/kT2</translation>
    </message>
    <message>
        <source>+ анимация</source>
        <translation>+ animation</translation>
    </message>
    <message>
        <source>+ отчет</source>
        <translation>+ report</translation>
    </message>
    <message>
        <source>Начать эксперимент</source>
        <translation>Start experiment</translation>
    </message>
    <message>
        <source>Остановить</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Продолжить</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Очистить рисунок</source>
        <translation>Clear drawing</translation>
    </message>
    <message>
        <source>Закрыть форму</source>
        <translation>Close window</translation>
    </message>
    <message>
        <source> T, с</source>
        <translation>T, s</translation>
    </message>
    <message>
        <source>T: время, с</source>
        <translation>T: time, s</translation>
    </message>
    <message>
        <source>T2: время запаздывания потенциала, с</source>
        <translation>T2: retardation time of the potential, s</translation>
    </message>
    <message>
        <source>E, едениц</source>
        <translation>E, units</translation>
    </message>
    <message>
        <source>E: напряженность поля источника у приемника, Н на единицу m1</source>
        <translation>E: field strength of the source at the receiver, N per unit of m1</translation>
    </message>
    <message>
        <source>№ периода</source>
        <translation>Period No.</translation>
    </message>
    <message>
        <source>номер законченного периода</source>
        <translation>number of the completed period</translation>
    </message>
    <message>
        <source>Xn2: координата x источника в начале периода, м</source>
        <translation>Xn2: x coordinate of the source at the start of the period, m</translation>
    </message>
    <message>
        <source>Yn2: координата y источника в начале периода, м</source>
        <translation>Yn2: y coordinate of the source at the start of the period, m</translation>
    </message>
    <message>
        <source>Tn2: время передачи сигнала начала периода, с</source>
        <translation>Tn2: emission time of the signal starting the period, s</translation>
    </message>
    <message>
        <source>QV1: направление скорости приемника, град</source>
        <translation>QV1: direction of the receiver velocity, deg</translation>
    </message>
    <message>
        <source>Xk1: координата x приемника при приеме сигнала, м</source>
        <translation>Xk1: x coordinate of the receiver on reception of the signal, m</translation>
    </message>
    <message>
        <source>Yk1: координата y приемника при приеме сигнала, м</source>
        <translation>Yk1: y coordinate of the receiver on reception of the signal, m</translation>
    </message>
    <message>
        <source>Tk1: время приема сигнала начала периода, с</source>
        <translation>Tk1: reception time of the signal starting the period, s</translation>
    </message>
    <message>
        <source>QV2: направление скорости источника, град</source>
        <translation>QV2: direction of the source velocity, deg</translation>
    </message>
    <message>
        <source>Qn3: угол луча зрения в начале периода, град</source>
        <translation>Qn3: line-of-sight angle at the start of the period, deg</translation>
    </message>
    <message>
        <source>Qn1: угол скорости приемника к лучу зрения в начале периода, град</source>
        <translation>Qn1: angle of the receiver velocity to the line of sight at the start of the period, deg</translation>
    </message>
    <message>
        <source>Qn2: угол скорости источника к лучу зрения в начале периода, град</source>
        <translation>Qn2: angle of the source velocity to the line of sight at the start of the period, deg</translation>
    </message>
    <message>
        <source>Qk3: угол луча зрения в конце периода, град</source>
        <translation>Qk3: line-of-sight angle at the end of the period, deg</translation>
    </message>
    <message>
        <source>Qk1: угол скорости приемника к лучу зрения в конце периода, град</source>
        <translation>Qk1: angle of the receiver velocity to the line of sight at the end of the period, deg</translation>
    </message>
    <message>
        <source>Qk2: угол скорости источника к лучу зрения в конце периода, град</source>
        <translation>Qk2: angle of the source velocity to the line of sight at the end of the period, deg</translation>
    </message>
    <message>
        <source>vn: расчетная частота в начале периода, 1/с</source>
        <translation>vn: calculated frequency at the start of the period, 1/s</translation>
    </message>
    <message>
        <source>vk: расчетная частота в конце периода, 1/с</source>
        <translation>vk: calculated frequency at the end of the period, 1/s</translation>
    </message>
    <message>
        <source>vsr: средняя расчетная частота периода, 1/с</source>
        <translation>vsr: mean calculated frequency of the period, 1/s</translation>
    </message>
    <message>
        <source>v: наблюдаемая частота периода, 1/с</source>
        <translation>v: observed frequency of the period, 1/s</translation>
    </message>
    <message>
        <source>Вывести на график полученные экспериментальные точки</source>
        <translation>Plot the experimental points obtained</translation>
    </message>
    <message>
        <source>Расчетные точки</source>
        <translation>Calculated points</translation>
    </message>
    <message>
        <source>Очистить график</source>
        <translation>Clear graph</translation>
    </message>
    <message>
        <source>T2, c</source>
        <translation>T2, s</translation>
    </message>
</context>
</TS>
