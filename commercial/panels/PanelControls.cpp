/*
 * Defined here, where CTempDiff and CChoiceBox are complete types, for the unique_ptr members.
 */
#include "commercial/panels/PanelControls.h"

#include "ui/CChoiceBox.h"
#include "ui/CTempDiff.h"

PanelControls::PanelControls() = default;
PanelControls::~PanelControls() = default;
