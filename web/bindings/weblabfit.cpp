// The fit window of the page: the parameters the case lets the student free
// or fix, and the residual view, both decided by the engine's session.
#include "webcase.h"

#include "labviews.h"
#include "values.h"

using emscripten::val;

val WebCase::labOffers() const
{
    val out = val::array();
    for (const FitOffer &offer : fitOffers(number())) {
        val o = val::object();
        o.set("index", offer.index);
        o.set("caption", offer.caption);
        o.set("free", m_workspace->lab().isFree(offer.index));
        out.call<void>("push", o);
    }
    return out;
}

void WebCase::labSetFree(int index, bool free)
{
    for (const FitOffer &offer : fitOffers(number()))
        if (offer.index == index)
            m_workspace->lab().setFree(index, free);
}

std::string WebCase::labResiduals() const { return sceneJson(residualView(m_workspace->lab())); }
