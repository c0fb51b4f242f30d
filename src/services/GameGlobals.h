#pragma once

// All that one screen hands to another. None of it is saved.

/// The chooser's page, 1 or 2.
inline int NEXT_GLOABAL = 0;

/// The bun chosen on the burger's first screen, 1 to 6.
inline int IsBurger_Index = 0;

/// The sandwich's spread; 1 is butter.
inline int IsCream = 0;

/// The sandwich's bread; 0 is the default bread.
inline int IsBread = 0;
