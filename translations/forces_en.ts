<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Form12</name>
    <message>
        <source> прошло </source>
        <translation> after </translation>
    </message>
    <message>
        <source>  года</source>
        <translation>  years</translation>
    </message>
    <message>
        <source> градусов за год</source>
        <translation> degrees per year</translation>
    </message>
    <message>
        <source> угл.сек за 10 лет</source>
        <translation> arcsec per 10 years</translation>
    </message>
    <message>
        <source> тыс.км за год</source>
        <translation> thousand km per year</translation>
    </message>
    <message>
        <source> единиц за год</source>
        <translation> per year</translation>
    </message>
    <message>
        <source> на расстоянии  </source>
        <translation> at a distance of  </translation>
    </message>
    <message>
        <source>  радиусов Солнца (Rsol)</source>
        <translation>  solar radii (Rsol)</translation>
    </message>
    <message>
        <source> отклонение луча =   </source>
        <translation> deflection of the ray =   </translation>
    </message>
    <message>
        <source>  угловых секунд</source>
        <translation>  arcseconds</translation>
    </message>
    <message>
        <source> пролет на расстоянии  </source>
        <translation> flyby distance  </translation>
    </message>
    <message>
        <source>  тыс.км  </source>
        <translation>  thousand km  </translation>
    </message>
    <message>
        <source>текущая скорость  </source>
        <translation>current speed  </translation>
    </message>
    <message>
        <source>  км/с  </source>
        <translation>  km/s  </translation>
    </message>
    <message>
        <source>максимальная скорость  </source>
        <translation>maximum speed  </translation>
    </message>
    <message>
        <source> Внимание. Скорость тела превысила Vs</source>
        <translation> Warning. A body&apos;s speed has exceeded Vs</translation>
    </message>
    <message>
        <source>Vornel1       Потенциалы и силы         form12  </source>
        <translation>Vornel1       Potentials and forces         form12  </translation>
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
        <translation>VX1 — velocity of body 1 along x, m/s</translation>
    </message>
    <message>
        <source>VY1 — скорость тела 1 по оси y, м/с</source>
        <translation>VY1 — velocity of body 1 along y, m/s</translation>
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
        <translation>VX2 — velocity of body 2 along x, m/s</translation>
    </message>
    <message>
        <source>VY2 — скорость тела 2 по оси y, м/с</source>
        <translation>VY2 — velocity of body 2 along y, m/s</translation>
    </message>
    <message>
        <source>m1 — масса (или заряд) тела 1, кг</source>
        <translation>m1 — mass (or charge) of body 1, kg</translation>
    </message>
    <message>
        <source>m2 — масса (или заряд) тела 2, кг</source>
        <translation>m2 — mass (or charge) of body 2, kg</translation>
    </message>
    <message>
        <source>m3 — масса тела 3, кг</source>
        <translation>m3 — mass of body 3, kg</translation>
    </message>
    <message>
        <source>Гравитац. пост. К</source>
        <translation>Grav. const. K</translation>
    </message>
    <message>
        <source>K — гравитационная постоянная модели, Н*м^2/кг^2</source>
        <translation>K — gravitational constant of the model, N*m^2/kg^2</translation>
    </message>
    <message>
        <source>X3aso — координата x тела 3 в АСО, м</source>
        <translation>X3aso — x coordinate of body 3 in the absolute frame, m</translation>
    </message>
    <message>
        <source>Y3aso — координата y тела 3 в АСО, м</source>
        <translation>Y3aso — y coordinate of body 3 in the absolute frame, m</translation>
    </message>
    <message>
        <source>VX3aso — скорость тела 3 по оси x в АСО, м/с</source>
        <translation>VX3aso — velocity of body 3 along x in the absolute frame, m/s</translation>
    </message>
    <message>
        <source>расчет сил производить по потенциалам</source>
        <translation>compute the forces from the potentials</translation>
    </message>
    <message>
        <source>Ньютон</source>
        <translation>Newton</translation>
    </message>
    <message>
        <source>Ньютон + DX2</source>
        <translation>Newton + DX2</translation>
    </message>
    <message>
        <source>Холл</source>
        <translation>Hall</translation>
    </message>
    <message>
        <source>Лоренц</source>
        <translation>Lorentz</translation>
    </message>
    <message>
        <source>Лиенар-Вихерт</source>
        <translation>Liénard–Wiechert</translation>
    </message>
    <message>
        <source>ОТО №</source>
        <translation>GR No.</translation>
    </message>
    <message>
        <source>номер варианта ОТО: 1, 2 или 3 (целое число)</source>
        <translation>number of the GR variant: 1, 2 or 3 (an integer)</translation>
    </message>
    <message>
        <source> T, с</source>
        <translation> T, s</translation>
    </message>
    <message>
        <source>Задать исходные данные</source>
        <translation>Set initial data</translation>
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
        <source>сделать NC0 шагов=</source>
        <translation>do NC0 steps=</translation>
    </message>
    <message>
        <source>NC0 — вывод результатов через столько шагов решения (целое число)</source>
        <translation>NC0 — results are shown every so many integration steps (an integer)</translation>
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
        <source>поле от m3</source>
        <translation>field of m3</translation>
    </message>
    <message>
        <source>плоское</source>
        <translation>flat</translation>
    </message>
    <message>
        <source>сфера</source>
        <translation>sphere</translation>
    </message>
    <message>
        <source>+ заряды</source>
        <translation>+ charges</translation>
    </message>
    <message>
        <source>+ остановить после NC0 шагов</source>
        <translation>+ stop after NC0 steps</translation>
    </message>
    <message>
        <source> шаг решения уравнений, с</source>
        <translation> integration step, s</translation>
    </message>
    <message>
        <source>dt — шаг решения уравнений, с</source>
        <translation>dt — integration step of the equations, s</translation>
    </message>
    <message>
        <source>итераций</source>
        <translation>iterations</translation>
    </message>
    <message>
        <source>Niter — число итераций расчета запаздывания (целое число)</source>
        <translation>Niter — number of iterations in computing the retardation (an integer)</translation>
    </message>
    <message>
        <source>для DX2 брать средние за N шагов ускорения А и делать</source>
        <translation>for DX2 use accelerations A averaged over N steps, and do so</translation>
    </message>
    <message>
        <source>для Лиенара-Вихерта и запаздывающие ускорения А за N шагов =</source>
        <translation>for Liénard–Wiechert, also with retarded accelerations A, over N steps =</translation>
    </message>
    <message>
        <source>N — за сколько шагов усреднять ускорения (число шагов)</source>
        <translation>N — over how many steps the accelerations are averaged (number of steps)</translation>
    </message>
    <message>
        <source>+ равномерное движение масс по направляющим</source>
        <translation>+ uniform motion of the masses along guides</translation>
    </message>
    <message>
        <source>круговое движение с R2</source>
        <translation>circular motion with R2</translation>
    </message>
    <message>
        <source>R2 — радиус круговой орбиты тела 2 вокруг центра масс, м</source>
        <translation>R2 — radius of the circular orbit of body 2 about the centre of mass, m</translation>
    </message>
    <message>
        <source>если круговое движение</source>
        <translation>if circular motion</translation>
    </message>
    <message>
        <source>kV1 — множитель круговой скорости тела 1 (безразмерный)</source>
        <translation>kV1 — factor on the circular speed of body 1 (dimensionless)</translation>
    </message>
    <message>
        <source>kV2 — множитель круговой скорости тела 2 (безразмерный)</source>
        <translation>kV2 — factor on the circular speed of body 2 (dimensionless)</translation>
    </message>
    <message>
        <source>+ преобразовать данные к реальным значениям Vs и K</source>
        <translation>+ convert the data to the real values of Vs and K</translation>
    </message>
    <message>
        <source>+ преобразовать координаты и скорости для наблюдения их из ИСО при VXiso=</source>
        <translation>+ transform positions and velocities as seen from the inertial frame at VXiso=</translation>
    </message>
    <message>
        <source>VXiso — скорость ИСО по оси x, м/с</source>
        <translation>VXiso — velocity of the inertial frame along x, m/s</translation>
    </message>
    <message>
        <source>преобразования</source>
        <translation>transformation</translation>
    </message>
    <message>
        <source>Галилея</source>
        <translation>Galilean</translation>
    </message>
    <message>
        <source>Лоренца</source>
        <translation>Lorentz</translation>
    </message>
    <message>
        <source>согласовать в СТО время по</source>
        <translation>synchronise SR time by</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>none</translation>
    </message>
    <message>
        <source>или по F= R *</source>
        <translation>or by F= R *</translation>
    </message>
    <message>
        <source>коэффициент силы, пропорциональной расстоянию (F = R * коэффициент), Н/м</source>
        <translation>coefficient of the force proportional to the distance (F = R * coefficient), N/m</translation>
    </message>
    <message>
        <source>Начать эксперимент в ИСО с данными заданными в АСО</source>
        <translation>Start experiment in the inertial frame with data set in the absolute frame</translation>
    </message>
    <message>
        <source>+ траектории от m1 и m2</source>
        <translation>+ trajectories of m1 and m2</translation>
    </message>
    <message>
        <source>+ следы от масс</source>
        <translation>+ traces of the masses</translation>
    </message>
    <message>
        <source>+ F12 и F21</source>
        <translation>+ F12 and F21</translation>
    </message>
    <message>
        <source>+ рисовать m2 относительно m1</source>
        <translation>+ draw m2 relative to m1</translation>
    </message>
    <message>
        <source>+ от m3</source>
        <translation>+ of m3</translation>
    </message>
    <message>
        <source>цвет точек №</source>
        <translation>point colour No.</translation>
    </message>
    <message>
        <source>номер цвета точек: 0 белый, 2 синий, 3 красный, 4 сиреневый, 5 оливковый, другие черный (целое число)</source>
        <translation>number of the colour of the points: 0 white, 2 blue, 3 red, 4 lilac, 5 olive, others black (an integer)</translation>
    </message>
    <message>
        <source>диаметр точек </source>
        <translation>point diameter </translation>
    </message>
    <message>
        <source>размер рисуемых точек, см рисунка</source>
        <translation>size of the points drawn, cm of the drawing</translation>
    </message>
    <message>
        <source>В1913+16</source>
        <translation>B1913+16</translation>
    </message>
    <message>
        <source>Меркурий</source>
        <translation>Mercury</translation>
    </message>
    <message>
        <source>луч</source>
        <translation>ray</translation>
    </message>
    <message>
        <source>гр. маневр</source>
        <translation>grav. assist</translation>
    </message>
    <message>
        <source>L — расстояние луча от Солнца в радиусах Солнца (целое число)</source>
        <translation>L — distance of the ray from the Sun in solar radii (an integer)</translation>
    </message>
    <message>
        <source>+ анализ </source>
        <translation>+ analysis </translation>
    </message>
    <message>
        <source>Выполнить тест</source>
        <translation>Run test</translation>
    </message>
    <message>
        <source>параметры орбиты m2 определять относительно</source>
        <translation>determine the orbital elements of m2 relative to</translation>
    </message>
    <message>
        <source>ЦМ системы</source>
        <translation>system&apos;s CM</translation>
    </message>
    <message>
        <source>+ новая точка отсчета</source>
        <translation>+ new reference point</translation>
    </message>
    <message>
        <source>Нарисовать ежик напряженности от воздействия m1 на m2</source>
        <translation>Draw the field-strength needles of m1 acting on m2</translation>
    </message>
    <message>
        <source>для R=</source>
        <translation>for R=</translation>
    </message>
    <message>
        <source>R — радиус окружности для ежика напряженности, м</source>
        <translation>R — radius of the circle of the field-strength needles, m</translation>
    </message>
    <message>
        <source>+ очистить диаграмму</source>
        <translation>+ clear the diagram</translation>
    </message>
    <message>
        <source>ПРОДОЛЖИТЬ ЭКСПЕРИМЕНТ</source>
        <translation>CONTINUE THE EXPERIMENT</translation>
    </message>
    <message>
        <source>Внимание. Здесь скорость центрального тела VX1=0 и VY1=0</source>
        <translation>Warning. Here the central body&apos;s velocity is VX1=0 and VY1=0</translation>
    </message>
    <message>
        <source>Введите правильно данные</source>
        <translation>Enter the data correctly</translation>
    </message>
    <message>
        <source>Ошибка решения</source>
        <translation>Error in solving the equations</translation>
    </message>
    <message>
        <source>Я не рекомендую задавать m1 &lt; m2</source>
        <translation>I do not recommend setting m1 &lt; m2</translation>
    </message>
    <message>
        <source>Этот вариант теста выполняется только для Ньютон или Ньютон+DX2</source>
        <translation>This variant of the test runs only under Newton or Newton+DX2</translation>
    </message>
    <message>
        <source>Программа с этим вариантом работает только для Ньютона</source>
        <translation>With this option the program works only under Newton&apos;s law</translation>
    </message>
    <message>
        <source>При движение по направляющим масса m3 не используется</source>
        <translation>Mass m3 is not used in motion along guides</translation>
    </message>
    <message>
        <source>Программа с этим вариантом не работает в ИСО</source>
        <translation>With this option the program does not work in the inertial frame</translation>
    </message>
    <message>
        <source>         Программа не может выполнить <byte value="xd"/>
преобразования Лоренца, если задана VY1</source>
        <translation>         The program cannot perform <byte value="xd"/>
the Lorentz transformation when VY1 is set</translation>
    </message>
    <message>
        <source>Внимание. Здесь VX1=0 и VY1=0</source>
        <translation>Warning. Here VX1=0 and VY1=0</translation>
    </message>
    <message>
        <source>Внимание. Здесь VX1=0 и VY1=0, а все данные в АСО</source>
        <translation>Warning. Here VX1=0 and VY1=0, all data in the absolute frame</translation>
    </message>
    <message>
        <source> между шагами: dAlfaA= </source>
        <translation> interpolated: dAlfaA= </translation>
    </message>
    <message>
        <source> наблюдения: </source>
        <translation> observed: </translation>
    </message>
    <message>
        <source> градусов за год (Weisberg 2010)</source>
        <translation> degrees per year (Weisberg 2010)</translation>
    </message>
    <message>
        <source> угл.сек за 10 лет (Will 2014)</source>
        <translation> arcsec per 10 years (Will 2014)</translation>
    </message>
    <message>
        <source> ожидаемое: Ньютон </source>
        <translation> expected: Newton </translation>
    </message>
    <message>
        <source>   ОТО </source>
        <translation>   GR </translation>
    </message>
    <message>
        <source> (формулы Зольднера и ОТО; VLBI: 1,75 у края Солнца)</source>
        <translation> (Soldner&apos;s formula and GR; VLBI: 1,75 at the solar limb)</translation>
    </message>
    <message>
        <source> Vs= 299,79 тыс.км/с</source>
        <translation> Vs= 299,79 thousand km/s</translation>
    </message>
    <message>
        <source>m2= 2,8254592*10^30 кг (1,42*Msol)</source>
        <translation>m2= 2,8254592*10^30 kg (1,42*Msol)</translation>
    </message>
    <message>
        <source>m1= 2,8055616*10^30 кг (1,41*Msol)</source>
        <translation>m1= 2,8055616*10^30 kg (1,41*Msol)</translation>
    </message>
    <message>
        <source>X2= 1570,81168613 тыс.км     Y1= 0</source>
        <translation>X2= 1570,81168613 thousand km Y1= 0</translation>
    </message>
    <message>
        <source>X1= -1581,95219454 тыс.км    Y2= 0</source>
        <translation>X1= -1581,95219454 thousand km Y2= 0</translation>
    </message>
    <message>
        <source>VX2= 0    VY2= 106445,733933 м/с</source>
        <translation>VX2= 0    VY2= 106445,733933 m/s</translation>
    </message>
    <message>
        <source>VX1= 0    VY1= -107200,668216 м/с</source>
        <translation>VX1= 0    VY1= -107200,668216 m/s</translation>
    </message>
    <message>
        <source> R2= 971437 км    Eks2= 0,616998     AlfaP2= 0 град.</source>
        <translation> R2= 971437 km    Eks2= 0,616998     AlfaP2= 0 deg.</translation>
    </message>
    <message>
        <source>m1= 1,98976*10^30 кг (1,0*Msol)</source>
        <translation>m1= 1,98976*10^30 kg (1,0*Msol)</translation>
    </message>
    <message>
        <source>m2= 3,30326*10^23 кг (1,66*10^-7*Msol)</source>
        <translation>m2= 3,30326*10^23 kg (1,66*10^-7*Msol)</translation>
    </message>
    <message>
        <source>X1= 0        тыс.км     Y1= 0</source>
        <translation>X1= 0        thousand km Y1= 0</translation>
    </message>
    <message>
        <source>X2= 69824,80 тыс.км     Y2= 0</source>
        <translation>X2= 69824,80 thousand km Y2= 0</translation>
    </message>
    <message>
        <source>VX1= 0    VY1= 0 м/с</source>
        <translation>VX1= 0    VY1= 0 m/s</translation>
    </message>
    <message>
        <source>VX2= 0    VY2= 38865,446 м/с</source>
        <translation>VX2= 0    VY2= 38865,446 m/s</translation>
    </message>
    <message>
        <source> R2= 57917297 км    Eks2= 0,205595     AlfaA2= 0 град.</source>
        <translation> R2= 57917297 km    Eks2= 0,205595     AlfaA2= 0 deg.</translation>
    </message>
    <message>
        <source>m2= 1  кг </source>
        <translation>m2= 1  kg </translation>
    </message>
    <message>
        <source>X1= 0    Y1= 0  тыс.км</source>
        <translation>X1= 0    Y1= 0  thousand km</translation>
    </message>
    <message>
        <source>X2= 0    Y2= 696  тыс.км</source>
        <translation>X2= 0    Y2= 696  thousand km</translation>
    </message>
    <message>
        <source>VX1= 0        VY1= 0 м/с</source>
        <translation>VX1= 0        VY1= 0 m/s</translation>
    </message>
    <message>
        <source>VX2= 299,49   VY2= 0  тыс.км/с</source>
        <translation>VX2= 299,49   VY2= 0  thousand km/s</translation>
    </message>
    <message>
        <source>m2= 1000    m3= 1,9*10^27 кг </source>
        <translation>m2= 1000    m3= 1,9*10^27 kg </translation>
    </message>
    <message>
        <source>X1= 0        Y1= 0  тыс.км  </source>
        <translation>X1= 0        Y1= 0  thousand km  </translation>
    </message>
    <message>
        <source>X2= 780508   Y2= 100000 тыс.км </source>
        <translation>X2= 780508   Y2= 100000 thousand km </translation>
    </message>
    <message>
        <source>X3= 778000   Y3= 0 тыс.км </source>
        <translation>X3= 778000   Y3= 0 thousand km </translation>
    </message>
    <message>
        <source>VX1= 0       VY1= 0     м/с</source>
        <translation>VX1= 0       VY1= 0     m/s</translation>
    </message>
    <message>
        <source>VX2= 0       VY2= -10000 м/с</source>
        <translation>VX2= 0       VY2= -10000 m/s</translation>
    </message>
    <message>
        <source>VX3= 0       VY3= 13000 м/с</source>
        <translation>VX3= 0       VY3= 13000 m/s</translation>
    </message>
    <message>
        <source>Rsol= 696    Rjup= 67 тыс.км</source>
        <translation>Rsol= 696    Rjup= 67 thousand km</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>Vornel1     Form3          Анализ различий в уравнениях ОТО1 и ОТО2</source>
        <translation>Vornel1     Form3          Analysis of the differences between the equations of GR1 and GR2</translation>
    </message>
    <message>
        <source>включать член с k8 в сумму долей силы F(12) по ОТО №2</source>
        <translation>include the k8 term in the sum of the shares of the force F(12) under GR No. 2</translation>
    </message>
    <message>
        <source>включать член с k8 в сумму долей силы F(21) по ОТО №2</source>
        <translation>include the k8 term in the sum of the shares of the force F(21) under GR No. 2</translation>
    </message>
    <message>
        <source>доля члена с k2 в силе F(12) по ОТО №1, безразмерная</source>
        <translation>share of the k2 term in the force F(12) under GR No. 1, dimensionless</translation>
    </message>
    <message>
        <source>доля члена с k6 в силе F(12) по ОТО №1, безразмерная</source>
        <translation>share of the k6 term in the force F(12) under GR No. 1, dimensionless</translation>
    </message>
    <message>
        <source>доля члена с k8 в силе F(12) по ОТО №1, безразмерная</source>
        <translation>share of the k8 term in the force F(12) under GR No. 1, dimensionless</translation>
    </message>
    <message>
        <source>сумма долей в силе F(12) по ОТО №1, %</source>
        <translation>sum of the shares in the force F(12) under GR No. 1, %</translation>
    </message>
    <message>
        <source>доля члена с k2 в силе F(12) по ОТО №2, безразмерная</source>
        <translation>share of the k2 term in the force F(12) under GR No. 2, dimensionless</translation>
    </message>
    <message>
        <source>доля члена с k6 в силе F(12) по ОТО №2, безразмерная</source>
        <translation>share of the k6 term in the force F(12) under GR No. 2, dimensionless</translation>
    </message>
    <message>
        <source>доля члена с k8 в силе F(12) по ОТО №2, безразмерная</source>
        <translation>share of the k8 term in the force F(12) under GR No. 2, dimensionless</translation>
    </message>
    <message>
        <source>сумма долей в силе F(12) по ОТО №2, %</source>
        <translation>sum of the shares in the force F(12) under GR No. 2, %</translation>
    </message>
    <message>
        <source>доля члена с k2 в силе F(21) по ОТО №1, безразмерная</source>
        <translation>share of the k2 term in the force F(21) under GR No. 1, dimensionless</translation>
    </message>
    <message>
        <source>доля члена с k6 в силе F(21) по ОТО №1, безразмерная</source>
        <translation>share of the k6 term in the force F(21) under GR No. 1, dimensionless</translation>
    </message>
    <message>
        <source>доля члена с k8 в силе F(21) по ОТО №1, безразмерная</source>
        <translation>share of the k8 term in the force F(21) under GR No. 1, dimensionless</translation>
    </message>
    <message>
        <source>сумма долей в силе F(21) по ОТО №1, %</source>
        <translation>sum of the shares in the force F(21) under GR No. 1, %</translation>
    </message>
    <message>
        <source>доля члена с k2 в силе F(21) по ОТО №2, безразмерная</source>
        <translation>share of the k2 term in the force F(21) under GR No. 2, dimensionless</translation>
    </message>
    <message>
        <source>доля члена с k6 в силе F(21) по ОТО №2, безразмерная</source>
        <translation>share of the k6 term in the force F(21) under GR No. 2, dimensionless</translation>
    </message>
    <message>
        <source>доля члена с k8 в силе F(21) по ОТО №2, безразмерная</source>
        <translation>share of the k8 term in the force F(21) under GR No. 2, dimensionless</translation>
    </message>
    <message>
        <source>сумма долей в силе F(21) по ОТО №2, %</source>
        <translation>sum of the shares in the force F(21) under GR No. 2, %</translation>
    </message>
    <message>
        <source>SumOTO1 / F(12), %</source>
        <translation>SumGR1 / F(12), %</translation>
    </message>
    <message>
        <source>SumOTO2 / F(12), %</source>
        <translation>SumGR2 / F(12), %</translation>
    </message>
    <message>
        <source>SumOTO1 / F(21), %</source>
        <translation>SumGR1 / F(21), %</translation>
    </message>
    <message>
        <source>SumOTO2 / F(21), %</source>
        <translation>SumGR2 / F(21), %</translation>
    </message>
</context>
</TS>
