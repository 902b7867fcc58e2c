<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Form8</name>
    <message>
        <source>Vornel1     form8    Функции запаздывания сигнала или потенциала</source>
        <translation>Vornel1     form8    Retardation functions of a signal or potential</translation>
    </message>
    <message>
        <source>Введите правильно данные</source>
        <translation>Enter the data correctly</translation>
    </message>
    <message>
        <source>Ошибка рассчета</source>
        <translation>Calculation error</translation>
    </message>
    <message>
        <source>X1 — координата x тела 1, м</source>
        <translation>X1 — x coordinate of body 1, m</translation>
    </message>
    <message>
        <source>Y1 — координата y тела 1, м</source>
        <translation>Y1 — y coordinate of body 1, m</translation>
    </message>
    <message>
        <source>VX1 — скорость тела 1 по оси x, м/с</source>
        <translation>VX1 — velocity of body 1 along the x axis, m/s</translation>
    </message>
    <message>
        <source>VY1 — скорость тела 1 по оси y, м/с</source>
        <translation>VY1 — velocity of body 1 along the y axis, m/s</translation>
    </message>
    <message>
        <source>X2 — координата x тела 2, м</source>
        <translation>X2 — x coordinate of body 2, m</translation>
    </message>
    <message>
        <source>Y2 — координата y тела 2, м</source>
        <translation>Y2 — y coordinate of body 2, m</translation>
    </message>
    <message>
        <source>VX2 — скорость тела 2 по оси x, м/с</source>
        <translation>VX2 — velocity of body 2 along the x axis, m/s</translation>
    </message>
    <message>
        <source>VY2 — скорость тела 2 по оси y, м/с</source>
        <translation>VY2 — velocity of body 2 along the y axis, m/s</translation>
    </message>
    <message>
        <source>использовать функцию</source>
        <translation>use the function</translation>
    </message>
    <message>
        <source>TimeZap2 - запаздывающее положение источника 2 при текущем положении приемника 1</source>
        <translation>TimeZap2 - retarded position of source 2 for the current position of receiver 1</translation>
    </message>
    <message>
        <source>TimeZap1 - запаздывающее положение источника 1 при текущем положении приемника 2</source>
        <translation>TimeZap1 - retarded position of source 1 for the current position of receiver 2</translation>
    </message>
    <message>
        <source>TimeBud1- будущее положение приемника 1 при текущем положении источника 2</source>
        <translation>TimeBud1- future position of receiver 1 for the current position of source 2</translation>
    </message>
    <message>
        <source>Рассчитать время движения сигнала или потенциала от источника до приемника и их новые координаты</source>
        <translation>Calculate the travel time of the signal or potential from the source to the receiver, and their new coordinates</translation>
    </message>
    <message>
        <source>Очистить рисунок</source>
        <translation>Clear drawing</translation>
    </message>
    <message>
        <source>Закрыть форму</source>
        <translation>Close window</translation>
    </message>
</context>
</TS>
