// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "library/Subscription.h"

#include <QDialog>

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QSpinBox;

// "Modifier…" of a followed channel: its name, its folder and the filters its new videos pass.
class SubscriptionDialog : public QDialog
{
    Q_OBJECT

public:
    using FolderPicker = std::function<QString(QWidget *parent, const QString &current)>;

    SubscriptionDialog(const Subscription &subscription, FolderPicker pickFolder, QWidget *parent = nullptr);

    // The subscription as edited.
    Subscription edited() const;

private:
    Subscription m_subscription;
    QLineEdit *m_title;
    QLineEdit *m_folder;
    QCheckBox *m_noShorts;
    QCheckBox *m_noLives;
    QSpinBox *m_minimumMinutes;
    QLineEdit *m_titleContains;
    QCheckBox *m_publishedAfterSet;
    QDateEdit *m_publishedAfter;
};
