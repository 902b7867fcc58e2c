<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Form13</name>
    <message>
        <source>Введите правильно данные</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка решения уравнений</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Увеличьте NC0 (не хватает массива для точек траектории)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>                Несовместимость параметров<byte value="xd"/>
Быстрее всего получились слишком большие силы <byte value="xd"/>
а следоватедьно ускорения, скорости и координаты, что при<byte value="xd"/>
заданных масштабах не позволяет вывести их на зкран</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vornel1    форма13         Удар двух абсолютно упругих шаров</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>н/м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>шаг решения, с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>вывод через NC0 шагов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m10 — масса покоя шара 1, кг</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D1 — диаметр шара 1, м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C1 — жесткость шара 1, Н/м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X1 — координата x центра шара 1, м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y1 — координата y центра шара 1, м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VX1 — скорость шара 1 по оси x, м/с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VY1 — скорость шара 1 по оси y, м/с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m20 — масса покоя шара 2, кг</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D2 — диаметр шара 2, м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C2 — жесткость шара 2, Н/м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X2 — координата x центра шара 2, м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y2 — координата y центра шара 2, м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VX2 — скорость шара 2 по оси x, м/с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VY2 — скорость шара 2 по оси y, м/с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dt — шаг решения, с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NC0 — вывод результатов через столько шагов решения (целое число)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QV1,град</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QV2, град</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QF12, град</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F12, Н</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QF21, град</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T, с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>без анимации</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>классика</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>СТО</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>рассчет ускорений в сто по</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>уменьшение масс</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Начать эксперимент  </source>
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
        <source>Сделать NC0 шагов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Очистить  рисунок</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закрыть форму</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form5</name>
    <message>
        <source>Введите правильно данные</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка решения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vornel1     Form5    Разгон ящика с шарами</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m1=m2, кг</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Масса каждого из шаров m1 = m2, кг</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m3, кг</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Масса ящика m3, кг</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V2= - V1=, м/с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Начальная скорость шара 1 V1, м/с (шар 2 получает V2 = -V1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V3, м/с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Начальная скорость ящика V3, м/с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FX3, Н</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Постоянная сила FX3, толкающая ящик, Н</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>k1=k2, Н/м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Жёсткость каждого из шаров k1 = k2, Н/м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L3=H3, м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Внутренняя длина (и высота) ящика L3 = H3, м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R1=R2, м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Радиус каждого из шаров R1 = R2, м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>шаг решения, с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Шаг решения dt, с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>разгон ящика</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>перетаскивание массы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ потенциальная энергия</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>считать V1 и V2 заданными относительно ящика</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>рисовать положение шаров относительно ящика</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>показывать скорость центра масс системы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>до V=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скорость, после превышения которой опыт заканчивается, м/с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Энергия, Дж</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скорость, м/с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Начальная энергия</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Затраченная работа</source>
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
        <source>Сделать NC0 шагов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NC0: число шагов решения между выводами результатов</source>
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
        <source>Время, с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Время опыта, с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Энергия системы E, Дж</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скорость центра масс системы или ящика, м/с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Начальная энергия E0, Дж</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Работа A силы, толкающей ящик, Дж</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сила FX1 на шар 1 от шара 2 и от стенки, Н</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сила FX2 на шар 2 от шара 1 и от стенки, Н</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сила FX13 шара 1 на правую стенку ящика, Н</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сила FX23 шара 2 на левую стенку ящика, Н</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form6</name>
    <message>
        <source>Введите правильно данные</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка решения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vornel1      Form6       Линейный ускоритель     </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m0, кг</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Масса покоя электрона m0, кг</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V0, км/с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Начальная скорость электрона V0, км/с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eu, МэВ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Энергия ускорителя Eu, МэВ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lu, м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Длина ускорителя Lu, м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>эффект c - V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>релятивистская масса</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2-ой закон Ньютона</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Эйлер</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ньютон</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>средняя масса по</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>прирост кинетической энергии электрона</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dE, МэВ= m0 * V^2/2 - E0 =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dE, МэВ= (m - m0) * Vs^2 - E0=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dE, МэВ= Sum (F(t) * V(t) * dt) =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Начать эксперимент с шагом, с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Шаг решения dt, с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сделать NC0 шагов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NC0: число шагов решения между выводами результатов</source>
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
        <source>Eu, Дж</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Энергия ускорителя Eu, Дж</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F0, Н</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сила F0 = Eu / Lu без учёта эффекта c - V, Н</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E0, МэВ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Начальная кинетическая энергия E0 = m0 * V0^2 / 2, МэВ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Время эксперимента, с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Время опыта, с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V, км/с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скорость электрона, км/с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скорость электрона, отнесённая к скорости потенциала Vs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X, м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Путь электрона в ускорителе, м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F(v), Н</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сила, действующая на электрон при его скорости, Н</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E, МэВ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Энергия электрона E по выбранному способу расчёта, МэВ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>КПД, %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Доля энергии ускорителя, полученная электроном, %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dT,град</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нагрев, равноценный энергии E, градусы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Масса электрона, отнесённая к массе покоя</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Средняя масса электрона, отнесённая к массе покоя</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Прирост энергии m0 * V^2 / 2 - E0, МэВ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Прирост энергии (msr - m0) * Vs^2 - E0, МэВ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Работа силы Sum (F * V * dt), МэВ</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
