#pragma once
// What the general help window needs of the main window: its size, which places the help
// window beside it, and hyperlink labels (the program's link control, which opens a
// document or web address and tells the user when it cannot). The main window
// implements it; tests use a fake.

#include <memory>
#include <QString>

namespace plat {
class Form;
class Label;
} // namespace plat

// A hyperlink made of a label of the help window; it lives while the window is loaded.
class IHyperlink {
public:
    virtual ~IHyperlink() = default;
    virtual void SetText(const QString& asText) = 0;
    virtual void SetURL(const QString& asURL) = 0;
};

class IHelpHost {
public:
    virtual ~IHelpHost() = default;
    // The main window; null when there is none.
    virtual plat::Form* pMainForm() const = 0;
    // Makes a label of the help window a hyperlink (its look, its click).
    virtual std::unique_ptr<IHyperlink> MakeLink(plat::Label& arLabel) = 0;
};
