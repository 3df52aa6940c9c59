#pragma once

// The kinds of control a screen builds from a design table (Screen), each
// made as one widget class.
enum class ControlKind { Screen, Panel, Label, Edit, Memo, Button, ChoiceGroup, ListBox, Picture };
