#pragma once

class QWidget;

// Makes each label of `window` whose text is wider than the label (a face wider than the
// design's, such as the universal-design face) a little smaller, a quarter point at a time,
// until its text fits. Labels that fit keep their size; called again (another face), each
// starts from the size it was made with.
void fitLabelTexts(QWidget& window);
