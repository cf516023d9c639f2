/*
 * Lists the parameters a fit may free; b is present in case 2 only, so a parameter is known by its
 * index, not its position.
 */
#include "fitoffers.h"

#include "oscillationfit.h"

std::vector<FitOffer> fitOffers(int caseNumber)
{
    if (caseNumber != 1 && caseNumber != 2)
        return {};
    std::vector<FitOffer> offers{{FitK, "K", true}};
    if (caseNumber == 2)
        offers.push_back({FitB, "b", true});
    offers.push_back({FitX0, "x0", true});
    offers.push_back({FitXX0, "xx0", true});
    offers.push_back({FitOffset, "равновесие", true});
    return offers;
}
