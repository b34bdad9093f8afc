// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "library/Subscription.h"

#include <QDialog>
#include <QList>

#include <functional>
#include <utility>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QSpinBox;

// "Modifier…" of a followed channel: its name, the quality, format and folder its new videos are
// downloaded with, and the filters they pass.
class SubscriptionDialog : public QDialog
{
    Q_OBJECT

public:
    using FolderPicker = std::function<QString(QWidget *parent, const QString &current)>;
    // What a picker shows and the value it stands for, in the order shown.
    using Choices = QList<std::pair<QString, QString>>;

    SubscriptionDialog(const Subscription &subscription, const Choices &qualities, const Choices &formats,
                       FolderPicker pickFolder, QWidget *parent = nullptr);

    // The subscription as edited.
    Subscription edited() const;

private:
    Subscription m_subscription;
    QLineEdit *m_title;
    QComboBox *m_quality;
    QComboBox *m_format;
    QLineEdit *m_folder;
    QCheckBox *m_noShorts;
    QCheckBox *m_noLives;
    QSpinBox *m_minimumMinutes;
    QLineEdit *m_titleContains;
    QCheckBox *m_publishedAfterSet;
    QDateEdit *m_publishedAfter;
};
