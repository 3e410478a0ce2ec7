#pragma once
// The tree rule for a component's node image when no finding stands: a type that can hold
// children (Ceiling, Job, Room, Wall, Zone) shows "Collapsed" without children, else
// "Expanded" when expanded, else "CollapsedWithKids"; every other type "Leaf". The job
// loader and the calculation's validation both set images by it.

class CItem;

void SetOrdinaryNodeImage(CItem& arItem);
