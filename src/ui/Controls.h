// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/Theme.h"

#include <QAbstractButton>
#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QTextOption>
#include <QWidget>

// A rounded surface that holds a layout: the add panel, the saved-videos card, the link input's
// backdrop. Its fill is a colour of the look of the moment; its corner radius is given at the usual font.
class Panel : public QWidget
{
public:
    Panel(Theme::ColorOf fill, qreal radius, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Theme::ColorOf m_fill;
    qreal m_radius;
};

// A label on a capsule of the accent at `accentOpacity` (the finished tally).
class CapsuleLabel : public QLabel
{
public:
    CapsuleLabel(double accentOpacity, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double m_accentOpacity;
};

// Secondary text on at most `maxLines` lines, elided where it does not fit, the full text as the
// accessible name.
class ElidedLabel : public QWidget
{
public:
    ElidedLabel(Qt::TextElideMode mode, int maxLines, QWidget *parent = nullptr);
    void setText(const QString &text);
    // By default the text reads in the direction of its first letters; a path reads left to right.
    void setTextDirection(Qt::LayoutDirection direction);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QTextOption wrapping() const;
    QStringList lines(int width) const;
    int fittingWidth() const;

    QString m_text;
    Qt::TextElideMode m_mode;
    int m_maxLines;
    Qt::LayoutDirection m_textDirection = Qt::LayoutDirectionAuto;
};

// An entry of the sidebar: icon, title, and the accent highlight while it is the chosen filter. The
// entries are one exclusive choice, so each is a radio button to the keyboard and to screen readers.
class SidebarEntry : public QRadioButton
{
public:
    SidebarEntry(const QString &icon, QWidget *parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    bool hitButton(const QPoint &position) const override { return rect().contains(position); }
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_icon;
};

// A button whose title wraps onto more lines when the column is narrow (the saved-videos card).
class WrappingButton : public QPushButton
{
public:
    explicit WrappingButton(QWidget *parent = nullptr);
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect textRect(const QRect &bounds) const;
};

// An icon in the accent, or in another colour of the look, drawn at the screen's pixel ratio; its size
// is given at the usual font.
class IconLabel : public QWidget
{
public:
    IconLabel(const QString &icon, int size, QWidget *parent = nullptr);
    void setColor(Theme::ColorOf color);
    QSize sizeHint() const override { return {m_size, m_size}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_icon;
    Theme::ColorOf m_color = &Theme::accent;
    int m_size;
};

// The application's logo in a square frame (its side given at the usual font); an empty frame when the
// resource is missing.
class LogoLabel : public QWidget
{
public:
    LogoLabel(int size, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Decoding and scaling the logo costs more than the rest of the window's first paint.
    QPixmap m_logo;
    QSizeF m_logoFor; // the frame in device pixels that m_logo was made for
};

// The link input: links always run left to right, so its hint sits at the top left in every language.
class LinkInput : public QPlainTextEdit
{
public:
    explicit LinkInput(QWidget *parent = nullptr);
    QString hint() const { return m_hint; }
    void setHint(const QString &hint);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_hint;
};

// Text from outside (a title, a link, release notes) shown as written, never as markup: it wraps at word
// boundaries or anywhere, keeps to the leading edge of the window's direction while each paragraph reads
// in its own, stays selectable, and grows to `maxLines` lines before it scrolls.
class PlainText : public QTextEdit
{
public:
    explicit PlainText(int maxLines, QWidget *parent = nullptr);
    void setText(const QString &text);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent *event) override;

private:
    void align();

    int m_maxLines;
};

// The colour of a label's or a field's text, taken again from its palette whenever that changes (the
// look of the application does).
void setTextColor(QWidget *widget, Theme::ColorOf color);

// Names the button that empties `field` (shown while it holds text) for screen readers.
void nameClearButton(QLineEdit *field);

// The settings shared by the lists whose rows a delegate paints whole (the queue, the search results):
// rows of one height, no selection, smooth scrolling, hover for the painted buttons, the window's
// background behind them.
void preparePaintedList(QListView *list);

// A push button of the sheets: never the default, a pointing hand, the prominent look when asked.
QPushButton *sheetButton(QWidget *parent, bool prominent = false);

// QLabel aligns a text by the text's own direction; in a sheet every label starts on the sheet's
// leading side, Latin titles and links in a right-to-left sheet included.
void alignLabelsToLeadingEdge(QWidget *sheet);
