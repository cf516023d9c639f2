#pragma once
// The menu line of a case window, for every face: "Графики" with the window's
// commands and the empty "Рассказать"; case 5 adds "Масштаб" before
// "Отобразить".

#include "casewindow.h"

#include <optional>
#include <string>
#include <vector>

struct MenuEntry {
    std::string text;               // empty: a separator
    std::string name;               // the entry's name in the window
    std::optional<Command> command; // what the entry runs, if it is a command
    std::vector<MenuEntry> items;   // a menu's entries
};

std::vector<MenuEntry> caseMenus(int caseNumber);
