#pragma once
// What the main window tells the message line as the pointer moves: the tag of the
// control under it ("Tree" for the component tree), whose help the line then shows.

#include <QString>

class IPointerTag {
public:
    virtual ~IPointerTag() = default;
    virtual void SetsCtrlTag(const QString& asTag) = 0;
};
