#pragma once
// The tutorial window as the tutorial drives it: its step text, its top, its placement,
// its two timers and its layout. frmTeach implements it; tests use a fake.

#include <QString>

class ITeachWindow {
public:
    virtual ~ITeachWindow() = default;

    // The step text (the caption of lblTeach).
    virtual QString sTeachText() const = 0;
    virtual void SetTeachText(const QString& asText) = 0;
    // The window's top on the screen, twips.
    virtual float fTop() const = 0;
    virtual void SetTop(float afTop) = 0;
    // Moves the window and gives it a width (its height follows the text).
    virtual void Place(float afLeft, float afTop, float afWidth) = 0;
    // Switches the step timer and the flash timer on or off.
    virtual void SetTimersEnabled(bool abEnabled) = 0;
    // Lays the window out again for its width and text.
    virtual void Relayout() = 0;
};
