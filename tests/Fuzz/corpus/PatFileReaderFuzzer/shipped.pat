;; The project's hatch patterns, in millimetres.
;; *NAME, description
;; angle, x-origin, y-origin, delta-x, delta-y [, dash lengths: drawn > 0, gap < 0, dot = 0]

*ANSI31, Diagonal lines at 45 degrees
45, 0,0, 0,3.2

*AR-RROOF, Roof tiling in long horizontal strokes
0, 0,0, 55,24, 300,-30,180,-45
0, 120,12, 65,24, 160,-35,95,-25
0, 40,6, 75,24, 100,-50

*AR-SAND, Sand, scattered dots
37.5, 0,0, 1.5,1.1, 0,-2.3
7.5, 0,0, 2.2,1.4, 0,-3.1
-32.5, 0,0, 1.9,1.6, 0,-2.7
-37.5, 0,0, 2.4,1.2, 0,-3.4

*CROSS, Small crosses on a square grid
0, 0,0, 6.4,6.4, 3.2,-3.2
90, 1.6,-1.6, 6.4,6.4, 3.2,-3.2

*SOLID, Solid fill
45, 0,0, 0,0.125

*LINE, Horizontal lines
0, 0,0, 0,3.2

*NET, Square grid
0, 0,0, 0,3.2
90, 0,0, 0,3.2

*DOTS, Rows of dots
0, 0,0, 0.8,1.6, 0,-1.6

*BRICK, Running bond brickwork
0, 0,0, 0,6.4
90, 0,0, 0,12.8, 6.4,-6.4
90, 6.4,6.4, 0,12.8, 6.4,-6.4
