<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Form13</name>
    <message>
        <source>Введите правильно данные</source>
        <translation>Enter the data correctly</translation>
    </message>
    <message>
        <source>Ошибка решения уравнений</source>
        <translation>Error in solving the equations</translation>
    </message>
    <message>
        <source>Увеличьте NC0 (не хватает массива для точек траектории)</source>
        <translation>Increase NC0 (the array for the trajectory points is too small)</translation>
    </message>
    <message>
        <source>                Несовместимость параметров<byte value="xd"/>
Быстрее всего получились слишком большие силы <byte value="xd"/>
а следоватедьно ускорения, скорости и координаты, что при<byte value="xd"/>
заданных масштабах не позволяет вывести их на зкран</source>
        <translation>                Incompatible parameters<byte value="xd"/>
Most likely the forces came out too large, <byte value="xd"/>
and with them the accelerations, velocities and coordinates,<byte value="xd"/>
so that at the given scales they cannot be shown on the screen</translation>
    </message>
    <message>
        <source>Vornel1    форма13         Удар двух абсолютно упругих шаров</source>
        <translation>Vornel1    form13         Collision of two perfectly elastic balls</translation>
    </message>
    <message>
        <source>н/м</source>
        <translation>N/m</translation>
    </message>
    <message>
        <source>шаг решения, с</source>
        <translation>time step, s</translation>
    </message>
    <message>
        <source>вывод через NC0 шагов</source>
        <translation>output every NC0 steps</translation>
    </message>
    <message>
        <source>m10 — масса покоя шара 1, кг</source>
        <translation>m10 — rest mass of ball 1, kg</translation>
    </message>
    <message>
        <source>D1 — диаметр шара 1, м</source>
        <translation>D1 — diameter of ball 1, m</translation>
    </message>
    <message>
        <source>C1 — жесткость шара 1, Н/м</source>
        <translation>C1 — stiffness of ball 1, N/m</translation>
    </message>
    <message>
        <source>X1 — координата x центра шара 1, м</source>
        <translation>X1 — x coordinate of the centre of ball 1, m</translation>
    </message>
    <message>
        <source>Y1 — координата y центра шара 1, м</source>
        <translation>Y1 — y coordinate of the centre of ball 1, m</translation>
    </message>
    <message>
        <source>VX1 — скорость шара 1 по оси x, м/с</source>
        <translation>VX1 — velocity of ball 1 along the x axis, m/s</translation>
    </message>
    <message>
        <source>VY1 — скорость шара 1 по оси y, м/с</source>
        <translation>VY1 — velocity of ball 1 along the y axis, m/s</translation>
    </message>
    <message>
        <source>m20 — масса покоя шара 2, кг</source>
        <translation>m20 — rest mass of ball 2, kg</translation>
    </message>
    <message>
        <source>D2 — диаметр шара 2, м</source>
        <translation>D2 — diameter of ball 2, m</translation>
    </message>
    <message>
        <source>C2 — жесткость шара 2, Н/м</source>
        <translation>C2 — stiffness of ball 2, N/m</translation>
    </message>
    <message>
        <source>X2 — координата x центра шара 2, м</source>
        <translation>X2 — x coordinate of the centre of ball 2, m</translation>
    </message>
    <message>
        <source>Y2 — координата y центра шара 2, м</source>
        <translation>Y2 — y coordinate of the centre of ball 2, m</translation>
    </message>
    <message>
        <source>VX2 — скорость шара 2 по оси x, м/с</source>
        <translation>VX2 — velocity of ball 2 along the x axis, m/s</translation>
    </message>
    <message>
        <source>VY2 — скорость шара 2 по оси y, м/с</source>
        <translation>VY2 — velocity of ball 2 along the y axis, m/s</translation>
    </message>
    <message>
        <source>dt — шаг решения, с</source>
        <translation>dt — integration step, s</translation>
    </message>
    <message>
        <source>NC0 — вывод результатов через столько шагов решения (целое число)</source>
        <translation>NC0 — results are shown every so many integration steps (an integer)</translation>
    </message>
    <message>
        <source>QV1,град</source>
        <translation>QV1,deg</translation>
    </message>
    <message>
        <source>QV2, град</source>
        <translation>QV2, deg</translation>
    </message>
    <message>
        <source>QF12, град</source>
        <translation>QF12, deg</translation>
    </message>
    <message>
        <source>F12, Н</source>
        <translation>F12, N</translation>
    </message>
    <message>
        <source>QF21, град</source>
        <translation>QF21, deg</translation>
    </message>
    <message>
        <source>T, с</source>
        <translation>T, s</translation>
    </message>
    <message>
        <source>без анимации</source>
        <translation>no animation</translation>
    </message>
    <message>
        <source>классика</source>
        <translation>classical</translation>
    </message>
    <message>
        <source>СТО</source>
        <translation>relativistic</translation>
    </message>
    <message>
        <source>рассчет ускорений в сто по</source>
        <translation>accelerations in SR from</translation>
    </message>
    <message>
        <source>уменьшение масс</source>
        <translation>mass reduction</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>none</translation>
    </message>
    <message>
        <source> Начать эксперимент  </source>
        <translation> Start experiment  </translation>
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
        <source>Сделать NC0 шагов</source>
        <translation>Do NC0 steps</translation>
    </message>
    <message>
        <source>Очистить  рисунок</source>
        <translation>Clear drawing</translation>
    </message>
    <message>
        <source>Закрыть форму</source>
        <translation>Close window</translation>
    </message>
</context>
<context>
    <name>Form5</name>
    <message>
        <source>Введите правильно данные</source>
        <translation>Enter the data correctly</translation>
    </message>
    <message>
        <source>Ошибка решения</source>
        <translation>Error in solving the equations</translation>
    </message>
    <message>
        <source>Vornel1     Form5    Разгон ящика с шарами</source>
        <translation>Vornel1     Form5    Accelerating a box with balls</translation>
    </message>
    <message>
        <source>m1=m2, кг</source>
        <translation>m1=m2, kg</translation>
    </message>
    <message>
        <source>Масса каждого из шаров m1 = m2, кг</source>
        <translation>Mass of each ball m1 = m2, kg</translation>
    </message>
    <message>
        <source>m3, кг</source>
        <translation>m3, kg</translation>
    </message>
    <message>
        <source>Масса ящика m3, кг</source>
        <translation>Mass of the box m3, kg</translation>
    </message>
    <message>
        <source>V2= - V1=, м/с</source>
        <translation>V2= - V1=, m/s</translation>
    </message>
    <message>
        <source>Начальная скорость шара 1 V1, м/с (шар 2 получает V2 = -V1)</source>
        <translation>Initial velocity of ball 1 V1, m/s (ball 2 gets V2 = -V1)</translation>
    </message>
    <message>
        <source>V3, м/с</source>
        <translation>V3, m/s</translation>
    </message>
    <message>
        <source>Начальная скорость ящика V3, м/с</source>
        <translation>Initial velocity of the box V3, m/s</translation>
    </message>
    <message>
        <source>FX3, Н</source>
        <translation>FX3, N</translation>
    </message>
    <message>
        <source>Постоянная сила FX3, толкающая ящик, Н</source>
        <translation>Constant force FX3 pushing the box, N</translation>
    </message>
    <message>
        <source>k1=k2, Н/м</source>
        <translation>k1=k2, N/m</translation>
    </message>
    <message>
        <source>Жёсткость каждого из шаров k1 = k2, Н/м</source>
        <translation>Stiffness of each ball k1 = k2, N/m</translation>
    </message>
    <message>
        <source>L3=H3, м</source>
        <translation>L3=H3, m</translation>
    </message>
    <message>
        <source>Внутренняя длина (и высота) ящика L3 = H3, м</source>
        <translation>Inner length (and height) of the box L3 = H3, m</translation>
    </message>
    <message>
        <source>R1=R2, м</source>
        <translation>R1=R2, m</translation>
    </message>
    <message>
        <source>Радиус каждого из шаров R1 = R2, м</source>
        <translation>Radius of each ball R1 = R2, m</translation>
    </message>
    <message>
        <source>шаг решения, с</source>
        <translation>time step, s</translation>
    </message>
    <message>
        <source>Шаг решения dt, с</source>
        <translation>Integration step dt, s</translation>
    </message>
    <message>
        <source>разгон ящика</source>
        <translation>accelerating the box</translation>
    </message>
    <message>
        <source>перетаскивание массы</source>
        <translation>dragging a mass</translation>
    </message>
    <message>
        <source>+ потенциальная энергия</source>
        <translation>+ potential energy</translation>
    </message>
    <message>
        <source>считать V1 и V2 заданными относительно ящика</source>
        <translation>V1 and V2 are given relative to the box</translation>
    </message>
    <message>
        <source>рисовать положение шаров относительно ящика</source>
        <translation>draw the balls&apos; positions relative to the box</translation>
    </message>
    <message>
        <source>показывать скорость центра масс системы</source>
        <translation>show the velocity of the system&apos;s centre of mass</translation>
    </message>
    <message>
        <source>до V=</source>
        <translation>until V=</translation>
    </message>
    <message>
        <source>Скорость, после превышения которой опыт заканчивается, м/с</source>
        <translation>Speed beyond which the experiment ends, m/s</translation>
    </message>
    <message>
        <source>Энергия, Дж</source>
        <translation>Energy, J</translation>
    </message>
    <message>
        <source>Скорость, м/с</source>
        <translation>Velocity, m/s</translation>
    </message>
    <message>
        <source>Начальная энергия</source>
        <translation>Initial energy</translation>
    </message>
    <message>
        <source>Затраченная работа</source>
        <translation>Work done</translation>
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
        <source>Сделать NC0 шагов</source>
        <translation>Do NC0 steps</translation>
    </message>
    <message>
        <source>NC0: число шагов решения между выводами результатов</source>
        <translation>NC0: number of integration steps between outputs of the results</translation>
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
        <source>Время, с</source>
        <translation>Time, s</translation>
    </message>
    <message>
        <source>Время опыта, с</source>
        <translation>Time of the experiment, s</translation>
    </message>
    <message>
        <source>Энергия системы E, Дж</source>
        <translation>Energy of the system E, J</translation>
    </message>
    <message>
        <source>Скорость центра масс системы или ящика, м/с</source>
        <translation>Velocity of the centre of mass of the system, or of the box, m/s</translation>
    </message>
    <message>
        <source>Начальная энергия E0, Дж</source>
        <translation>Initial energy E0, J</translation>
    </message>
    <message>
        <source>Работа A силы, толкающей ящик, Дж</source>
        <translation>Work A of the force pushing the box, J</translation>
    </message>
    <message>
        <source>Сила FX1 на шар 1 от шара 2 и от стенки, Н</source>
        <translation>Force FX1 on ball 1 from ball 2 and from the wall, N</translation>
    </message>
    <message>
        <source>Сила FX2 на шар 2 от шара 1 и от стенки, Н</source>
        <translation>Force FX2 on ball 2 from ball 1 and from the wall, N</translation>
    </message>
    <message>
        <source>Сила FX13 шара 1 на правую стенку ящика, Н</source>
        <translation>Force FX13 of ball 1 on the right wall of the box, N</translation>
    </message>
    <message>
        <source>Сила FX23 шара 2 на левую стенку ящика, Н</source>
        <translation>Force FX23 of ball 2 on the left wall of the box, N</translation>
    </message>
</context>
<context>
    <name>Form6</name>
    <message>
        <source>Введите правильно данные</source>
        <translation>Enter the data correctly</translation>
    </message>
    <message>
        <source>Ошибка решения</source>
        <translation>Error in solving the equations</translation>
    </message>
    <message>
        <source>Vornel1      Form6       Линейный ускоритель     </source>
        <translation>Vornel1      Form6       Linear accelerator     </translation>
    </message>
    <message>
        <source>m0, кг</source>
        <translation>m0, kg</translation>
    </message>
    <message>
        <source>Масса покоя электрона m0, кг</source>
        <translation>Rest mass of the electron m0, kg</translation>
    </message>
    <message>
        <source>V0, км/с</source>
        <translation>V0, km/s</translation>
    </message>
    <message>
        <source>Начальная скорость электрона V0, км/с</source>
        <translation>Initial speed of the electron V0, km/s</translation>
    </message>
    <message>
        <source>Eu, МэВ</source>
        <translation>Eu, MeV</translation>
    </message>
    <message>
        <source>Энергия ускорителя Eu, МэВ</source>
        <translation>Energy of the accelerator Eu, MeV</translation>
    </message>
    <message>
        <source>Lu, м</source>
        <translation>Lu, m</translation>
    </message>
    <message>
        <source>Длина ускорителя Lu, м</source>
        <translation>Length of the accelerator Lu, m</translation>
    </message>
    <message>
        <source>эффект c - V</source>
        <translation>c - V effect</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>none</translation>
    </message>
    <message>
        <source>релятивистская масса</source>
        <translation>relativistic mass</translation>
    </message>
    <message>
        <source>2-ой закон Ньютона</source>
        <translation>Newton&apos;s second law</translation>
    </message>
    <message>
        <source>Эйлер</source>
        <translation>Euler</translation>
    </message>
    <message>
        <source>Ньютон</source>
        <translation>Newton</translation>
    </message>
    <message>
        <source>средняя масса по</source>
        <translation>mean mass over</translation>
    </message>
    <message>
        <source>прирост кинетической энергии электрона</source>
        <translation>kinetic energy gained by the electron</translation>
    </message>
    <message>
        <source>dE, МэВ= m0 * V^2/2 - E0 =</source>
        <translation>dE, MeV= m0 * V^2/2 - E0 =</translation>
    </message>
    <message>
        <source>dE, МэВ= (m - m0) * Vs^2 - E0=</source>
        <translation>dE, MeV= (m - m0) * Vs^2 - E0=</translation>
    </message>
    <message>
        <source>dE, МэВ= Sum (F(t) * V(t) * dt) =</source>
        <translation>dE, MeV= Sum (F(t) * V(t) * dt) =</translation>
    </message>
    <message>
        <source>Начать эксперимент с шагом, с</source>
        <translation>Start experiment with step, s</translation>
    </message>
    <message>
        <source>Шаг решения dt, с</source>
        <translation>Integration step dt, s</translation>
    </message>
    <message>
        <source>Сделать NC0 шагов</source>
        <translation>Do NC0 steps</translation>
    </message>
    <message>
        <source>NC0: число шагов решения между выводами результатов</source>
        <translation>NC0: number of integration steps between outputs of the results</translation>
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
        <source>Eu, Дж</source>
        <translation>Eu, J</translation>
    </message>
    <message>
        <source>Энергия ускорителя Eu, Дж</source>
        <translation>Energy of the accelerator Eu, J</translation>
    </message>
    <message>
        <source>F0, Н</source>
        <translation>F0, N</translation>
    </message>
    <message>
        <source>Сила F0 = Eu / Lu без учёта эффекта c - V, Н</source>
        <translation>Force F0 = Eu / Lu without the c - V effect, N</translation>
    </message>
    <message>
        <source>E0, МэВ</source>
        <translation>E0, MeV</translation>
    </message>
    <message>
        <source>Начальная кинетическая энергия E0 = m0 * V0^2 / 2, МэВ</source>
        <translation>Initial kinetic energy E0 = m0 * V0^2 / 2, MeV</translation>
    </message>
    <message>
        <source>Время эксперимента, с</source>
        <translation>Time, s</translation>
    </message>
    <message>
        <source>Время опыта, с</source>
        <translation>Time of the experiment, s</translation>
    </message>
    <message>
        <source>V, км/с</source>
        <translation>V, km/s</translation>
    </message>
    <message>
        <source>Скорость электрона, км/с</source>
        <translation>Speed of the electron, km/s</translation>
    </message>
    <message>
        <source>Скорость электрона, отнесённая к скорости потенциала Vs</source>
        <translation>Speed of the electron divided by the speed of the potential Vs</translation>
    </message>
    <message>
        <source>X, м</source>
        <translation>X, m</translation>
    </message>
    <message>
        <source>Путь электрона в ускорителе, м</source>
        <translation>Distance travelled by the electron in the accelerator, m</translation>
    </message>
    <message>
        <source>F(v), Н</source>
        <translation>F(v), N</translation>
    </message>
    <message>
        <source>Сила, действующая на электрон при его скорости, Н</source>
        <translation>Force on the electron at its present speed, N</translation>
    </message>
    <message>
        <source>E, МэВ</source>
        <translation>E, MeV</translation>
    </message>
    <message>
        <source>Энергия электрона E по выбранному способу расчёта, МэВ</source>
        <translation>Energy of the electron E by the chosen measure, MeV</translation>
    </message>
    <message>
        <source>КПД, %</source>
        <translation>η, %</translation>
    </message>
    <message>
        <source>Доля энергии ускорителя, полученная электроном, %</source>
        <translation>Share of the accelerator energy gained by the electron, %</translation>
    </message>
    <message>
        <source>dT,град</source>
        <translation>dT,deg</translation>
    </message>
    <message>
        <source>Нагрев, равноценный энергии E, градусы</source>
        <translation>Heating equivalent to the energy E, degrees</translation>
    </message>
    <message>
        <source>Масса электрона, отнесённая к массе покоя</source>
        <translation>Mass of the electron divided by its rest mass</translation>
    </message>
    <message>
        <source>Средняя масса электрона, отнесённая к массе покоя</source>
        <translation>Mean mass of the electron divided by its rest mass</translation>
    </message>
    <message>
        <source>Прирост энергии m0 * V^2 / 2 - E0, МэВ</source>
        <translation>Energy gained m0 * V^2 / 2 - E0, MeV</translation>
    </message>
    <message>
        <source>Прирост энергии (msr - m0) * Vs^2 - E0, МэВ</source>
        <translation>Energy gained (msr - m0) * Vs^2 - E0, MeV</translation>
    </message>
    <message>
        <source>Работа силы Sum (F * V * dt), МэВ</source>
        <translation>Work of the force Sum (F * V * dt), MeV</translation>
    </message>
</context>
</TS>
