/*
 * Builds a case window's menus as a tree of entries, each with a caption, a name, an optional
 * command and child entries.
 */
#include "casemenu.h"

std::vector<MenuEntry> caseMenus(int caseNumber)
{
    MenuEntry graphs{"Графики", caseNumber == 5 ? "Graph" : "N1", std::nullopt, {}};
    graphs.items.push_back({"Очистить", "clear", Command::Clear, {}});
    graphs.items.push_back({"Перемасштабировать", "mas", Command::Mas, {}});
    // The scale submenu is added for case 5 alone, whose window dispatches IncMas and DecMas
    // itself.
    if (caseNumber == 5)
        graphs.items.push_back({"Масштаб", "N2", std::nullopt,
                                {{"Увеличить", "inc", Command::IncMas, {}},
                                 {"Уменьшить", "dec", Command::DecMas, {}}}});
    graphs.items.push_back({"", "", std::nullopt, {}});
    graphs.items.push_back({"Отобразить", "view", Command::View, {}});
    // "Рассказать" has no entries and no command.
    return {graphs, {"Рассказать", "help", std::nullopt, {}}};
}
