/*
 * Loads the People panel as a captioned simple combo of the counts 1 to 5, each entry paired with
 * its own number, and places the caption and combo when drawn.
 */
#include "panels/CPeoplePanel.h"

#include "ui/SimpleCombo.h"

#include <QString>

void CPeoplePanel::LoadControls(PanelContextR& arCtx) {
    // The leading blank of each count is the sign place of a positive number.
    SimpleCombo::LoadCaptioned(arCtx, QStringLiteral("People"),
                               QStringLiteral("1. Select the number of people in this room\r\n"
                                              "during the time of peak cooling load."),
                               {{QStringLiteral(" 1"), 1},
                                {QStringLiteral(" 2"), 2},
                                {QStringLiteral(" 3"), 3},
                                {QStringLiteral(" 4"), 4},
                                {QStringLiteral(" 5"), 5}},
                               10, lblPeople, cmbPeople);
}

void CPeoplePanel::DrawControls(PanelContextR& arCtx) {
    // Dereferences both pointers, so LoadControls must have set them.
    SimpleCombo::PlaceCaptioned(arCtx, *lblPeople, *cmbPeople, 15, 20, 70, 2);
}
