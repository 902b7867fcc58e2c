<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Form10</name>
    <message>
        <source>Vornel1     form10    Относительность одновременности</source>
        <translation>Vornel1     form10    Relativity of simultaneity</translation>
    </message>
    <message>
        <source>и Xn (наблюдателя) =</source>
        <translation>and Xn (of the observer) =</translation>
    </message>
    <message>
        <source>для СТО sqrt(1- (VXiso/Vs)^2)=</source>
        <translation>for SR sqrt(1- (VXiso/Vs)^2)=</translation>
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
        <source>Ошибка решения</source>
        <translation>Solution error</translation>
    </message>
    <message>
        <source>  при согласовании времени координаты выводятся в системе отсчета наблюдателя, т.е. в ИСО, где наблюдатель в начале системы отсчета</source>
        <translation>  when the times are synchronised, coordinates are given in the observer&apos;s frame, i.e. in the IFR with the observer at its origin</translation>
    </message>
    <message>
        <source>X1 — координата x конца 1 стержня в АСО, м</source>
        <translation>X1 — x coordinate of end 1 of the rod in the AFR, m</translation>
    </message>
    <message>
        <source>Y1 — координата y конца 1 стержня, м</source>
        <translation>Y1 — y coordinate of end 1 of the rod, m</translation>
    </message>
    <message>
        <source>VX1 — скорость конца 1 стержня по оси x в АСО, м/с</source>
        <translation>VX1 — velocity of end 1 of the rod along the x axis in the AFR, m/s</translation>
    </message>
    <message>
        <source>T1 — время сигнала от конца 1, с; его читает согласование времени</source>
        <translation>T1 — travel time of the signal from end 1, s; read by the time synchronisation</translation>
    </message>
    <message>
        <source>X2 — координата x конца 2 стержня в АСО, м</source>
        <translation>X2 — x coordinate of end 2 of the rod in the AFR, m</translation>
    </message>
    <message>
        <source>Y2 — координата y конца 2 стержня, м</source>
        <translation>Y2 — y coordinate of end 2 of the rod, m</translation>
    </message>
    <message>
        <source>VX2 — скорость конца 2 стержня по оси x в АСО, м/с</source>
        <translation>VX2 — velocity of end 2 of the rod along the x axis in the AFR, m/s</translation>
    </message>
    <message>
        <source>T2 — время сигнала от конца 2, с; его читает согласование времени</source>
        <translation>T2 — travel time of the signal from end 2, s; read by the time synchronisation</translation>
    </message>
    <message>
        <source>Рассчитать время движения света или координатное время при VXiso=</source>
        <translation>Calculate the light travel time or the coordinate time at VXiso=</translation>
    </message>
    <message>
        <source>VXiso — скорость ИСО по оси x относительно АСО, м/с</source>
        <translation>VXiso — velocity of the IFR along the x axis relative to the AFR, m/s</translation>
    </message>
    <message>
        <source>Xn — координата x наблюдателя (его y = 0), м</source>
        <translation>Xn — x coordinate of the observer (his y = 0), m</translation>
    </message>
    <message>
        <source>теория</source>
        <translation>theory</translation>
    </message>
    <message>
        <source>Классика в ИСО</source>
        <translation>Classical in IFR</translation>
    </message>
    <message>
        <source>Классика в АСО</source>
        <translation>Classical in AFR</translation>
    </message>
    <message>
        <source>СТО</source>
        <translation>SR</translation>
    </message>
    <message>
        <source>+ тест Vs</source>
        <translation>+ test Vs</translation>
    </message>
    <message>
        <source>X1-Xn1 — расстояние конца 1 от наблюдателя, м; его читает согласование времени</source>
        <translation>X1-Xn1 — distance of end 1 from the observer, m; read by the time synchronisation</translation>
    </message>
    <message>
        <source>X2-Xn2 — расстояние конца 2 от наблюдателя, м; его читает согласование времени</source>
        <translation>X2-Xn2 — distance of end 2 from the observer, m; read by the time synchronisation</translation>
    </message>
    <message>
        <source>Согласовать время</source>
        <translation>Synchronise times</translation>
    </message>
    <message>
        <source>по</source>
        <translation>by</translation>
    </message>
    <message>
        <source>к-во итераций</source>
        <translation>iterations</translation>
    </message>
    <message>
        <source>Количество итераций согласования времени (целое число)</source>
        <translation>Number of iterations of the time synchronisation (an integer)</translation>
    </message>
    <message>
        <source>Очистить рисунок</source>
        <translation>Clear picture</translation>
    </message>
    <message>
        <source>Закрыть форму</source>
        <translation>Close form</translation>
    </message>
</context>
</TS>
