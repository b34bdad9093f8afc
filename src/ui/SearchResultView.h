// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QListView>

class SearchResultDelegate;
class ThumbnailLoader;

// The search results as one list: each painted row has its tick, its picture, its title on up to two
// lines with its details below, and a button that opens the video's page. A click on the row ticks it,
// a click on the button opens the page. From the keyboard, Space or Return ticks the current row; the
// arrows across the row move to its button, which Space or Return then presses. Rows are all one
// height, so that thousands of them scroll smoothly, and only the pictures of painted rows are loaded.
class SearchResultView : public QListView
{
    Q_OBJECT

public:
    enum class Part { Tick, Open };

    SearchResultView(ThumbnailLoader *thumbnails, QWidget *parent = nullptr);

    // The part of the current row the keyboard has reached, ringed while the list has the focus.
    Part focusedPart() const { return m_focusedPart; }
    // Does what a click on `part` of the row does.
    void press(Part part, const QModelIndex &index);
    // The title as the row shows it: at most two lines, the last one ending in an ellipsis when cut.
    QStringList shownTitle(const QModelIndex &index) const;

signals:
    void openRequested(const QString &url);

protected:
    void reset() override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

private:
    void setFocusedPart(Part part);

    SearchResultDelegate *m_delegate;
    Part m_focusedPart = Part::Tick;
};
