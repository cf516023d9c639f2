#pragma once
// The Tags of the parameter edits, one numbering for all five windows: the
// forms carry these numbers, and code names them instead of writing them.

enum ParameterTag : int {
    TagM = 1,
    TagK,
    Tagx0,
    Tagxx0,
    Tagn,
    Tagb,
    TagF,
    Tagom,
    Tagm, // case 5's damper mass and spring
    Tagk,
    Tagy0,
    Tagyy0,
};
