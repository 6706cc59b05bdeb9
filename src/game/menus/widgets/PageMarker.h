#pragma once

#include "engine/scene/Component.h"

namespace talvoran {

class Toggle;

/// A row of pins, one for each page, with that of the present page lit.
class PageMarker : public Component {
public:
    Ref<Object> pagePinPref;  ///< carries a toggle
    int index = 0;

    void Setup(int size);
    void Next() { SetPage(index + 1); }
    void Previous() { SetPage(index > 0 ? index - 1 : toggles.Count() - 1); }
    /// A page that there is not counts as the first.
    void SetPage(int page);

    static void Describe(Type<PageMarker>& type);

private:
    List<Ref<Toggle>> toggles;
};

}  // namespace talvoran
