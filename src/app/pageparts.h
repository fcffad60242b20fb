#pragma once
// Pieces that the input pages are built from: the frame, a lettered box row,
// the note and conversion panels, the diagram place and the button row.

#include <QGroupBox>
#include <QStringList>

#include "cardata/inputs.h"
#include "diagrams/diagrams.h"

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;

namespace veltrace {

class EntryBox;
class InputBoxes;

// A label that wraps its words and keeps its text exactly as given.
QLabel* textLabel(const QString& text, QWidget* parent);

// "A:" box description, added as one row of `grid` (columns 0..2).
EntryBox* letteredRow(InputBoxes& boxes, Input::Id index, const QString& letter,
                      const QString& description, QGridLayout* grid, int row, QWidget* parent);

// The boxes of `group` lettered "A:", "B:", ... with their descriptions,
// one row each.
QGridLayout* letteredRows(InputBoxes& boxes, InputGroup group, const QStringList& descriptions,
                          QWidget* parent);

// The "Common Conversions (inches)" panel.
QGroupBox* conversionsPanel(QWidget* parent);

// A panel titled "Note:" holding the given paragraphs.
QGroupBox* notePanel(const QStringList& paragraphs, QWidget* parent);

// A tab's measuring diagram, as large as its place allows, undistorted.
QWidget* diagramPlace(Diagram diagram, QWidget* parent);

// What a diagram shows, in words, for screen readers.
QString diagramDescription(Diagram diagram);

// A box's name for screen readers: its letter and what it asks for,
// "A: Rolling radius.  (inches)"; the description alone without a letter.
QString boxName(const QString& letter, const QString& description);

// Tab visits the widgets in this order.
void tabChain(std::initializer_list<QWidget*> widgets);

// A row with the given buttons, centred.
QHBoxLayout* buttonRow(std::initializer_list<QPushButton*> buttons);

}  // namespace veltrace
