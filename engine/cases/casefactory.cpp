/*
 * Maps a case number to a new engine window owned by the caller, who must test for null if the
 * number may be outside 1 to 5.
 */
#include "casefactory.h"

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"

std::unique_ptr<CaseWindow> createCaseWindow(int number)
{
    switch (number) {
    case 1: return std::make_unique<TChild1>();
    case 2: return std::make_unique<TChild2>();
    case 3: return std::make_unique<TChild3>();
    case 4: return std::make_unique<TChild4>();
    case 5: return std::make_unique<TChild5>();
    default: return nullptr;
    }
}
