#pragma once
// A control array: like controls of one window addressed by index, with one set of event
// handlers for all of them (each handler is told the index). The first element (index 0,
// or the base given) is the design element: usually hidden, it carries the settings that
// every element loaded later copies (font, colours, style, alignment, border, sortedness,
// size). Load() makes the element of the next index; elements live until UnloadLast() takes
// them back or the array (the window that owns it) goes away.

#include "platform/core/Errors.h"
#include "platform/widgets/Control.h"

#include <memory>
#include <vector>

namespace plat {

template <class T> class ControlArray {
public:
    // Takes the design element; it gets index aiBase.
    explicit ControlArray(std::unique_ptr<T> apDesign, int aiBase = 0) : miBase(aiBase) {
        apDesign->JoinArray(aiBase, apDesign->mpEvents);
        mpEvents = apDesign->mpEvents;
        mElements.push_back(std::move(apDesign));
    }

    // The element of the next index (upper bound + 1), a copy of the design element's
    // settings, hidden, in the container given or else the design element's.
    T& Load(Container* apInto = nullptr) { return Load(*mElements.front(), apInto); }
    // The same from another design: a hidden copy the caller kept of the design element
    // as it stood earlier, so that the element looks as if it had been loaded then.
    T& Load(const T& arDesign, Container* apInto = nullptr) {
        std::unique_ptr<Control> copy = arDesign.CloneDesign(apInto);
        std::unique_ptr<T> element(static_cast<T*>(copy.release()));
        element->JoinArray(UBound() + 1, mpEvents);
        mElements.push_back(std::move(element));
        return *mElements.back();
    }

    // Unloads the element of the highest index: its window goes, and so do the pointers
    // to it. The design element is never unloaded.
    void UnloadLast() {
        if (mElements.size() > 1)
            mElements.pop_back();
    }

    // The element of an index; an index outside LBound..UBound is a subscript error.
    T& operator()(int aiIndex) const { return Item(aiIndex); }
    T& Item(int aiIndex) const {
        if (aiIndex < miBase || aiIndex > UBound())
            throw QvError(340,
                          QStringLiteral("Control array element %1 doesn't exist").arg(aiIndex));
        return *mElements[static_cast<size_t>(aiIndex - miBase)];
    }
    T& Design() const { return *mElements.front(); }

    int LBound() const { return miBase; }
    int UBound() const { return miBase + static_cast<int>(mElements.size()) - 1; }
    int Count() const { return static_cast<int>(mElements.size()); }

    // The handlers of every element.
    ControlEvents& Events() { return *mpEvents; }

    // Every element, design element first.
    auto begin() const { return mElements.begin(); }
    auto end() const { return mElements.end(); }

private:
    int miBase;
    std::shared_ptr<ControlEvents> mpEvents;
    std::vector<std::unique_ptr<T>> mElements;
};

} // namespace plat
