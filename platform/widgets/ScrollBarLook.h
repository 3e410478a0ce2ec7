#pragma once
// The look of every scroll bar of the program: its own bars and those of lists, trees,
// drop-down lists and text areas. The style paints a thumb a shade lighter than its
// trough; a thumb that covers most of the bar (a page nearly as tall as the view) then
// reads as trough, and the small trough left beside it as the thumb, so the bar seems to
// run backwards. Every bar draws its thumb darker than its trough instead.

namespace plat {

// Wraps the application's style once so that every scroll bar is drawn so. Every control
// and form calls it before it is shown; nothing happens without a widget application.
void InstallScrollBarLook();

} // namespace plat
