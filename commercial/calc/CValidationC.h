#pragma once
// The commercial component checks: per type, the conditions that make a component's
// loads invalid (errors) or doubtful (warnings). Each condition owns one slot of the
// component's validation state; it is raised (slot set, finding reported to the message
// sink) when it starts to hold and the slot is free, and cleared when its clear test
// holds and the slot holds its kind. So a pass that finds nothing new tells the message
// store nothing. A value below 0 where a count or difference is tested meets neither
// test, and the slot keeps what it holds.
//
// A ceiling's area condition uses the key the net-area computation uses,
// "GrossAreaZero", on the same slot, so either pass clears the other's finding.
//
// After its conditions every component's node image shows its state (walls too, whose
// only conditions are the net-area ones of the load calculation).

class CCalcC;
class CItem;
class CItemCalcC;

class CValidationC {
public:
    // Installs the rules of Ceiling, Door, Duct, Floor, Lights, Misc, Partition, People,
    // Skylight and Window.
    static void RegisterRules(CItemCalcC& arItemCalc);

    // Checks every component of the store in store order, except Design Conditions,
    // Infiltration, Job and Time of Peak Load. Lights and Misc are calculated first (in
    // any job), so their checks see current loads.
    static void ErrorCheckBldg(CCalcC& arCalc);
};
