// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SubscriptionDialog.h"

#include "core/Languages.h"
#include "ui/Style.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Adds the choices in the order given, each text shown with its value as the item's data, and
// selects the item whose value equals current. If no value matches, the picker stays on the first
// item, which QComboBox makes current when it is added to an empty box, and edited() then saves
// that value. If two values match, the later one wins.
void fill(QComboBox *picker, const SubscriptionDialog::Choices &choices, const QString &current)
{
    for (const auto &[text, value] : choices) {
        picker->addItem(text, value);
        if (value == current)
            picker->setCurrentIndex(picker->count() - 1);
    }
}

} // namespace

// Every widget is created with the dialog as its parent. m_subscription keeps a copy of the whole
// subscription, so that edited() can carry over the fields this form does not show.
SubscriptionDialog::SubscriptionDialog(const Subscription &subscription, const Choices &qualities,
                                       const Choices &formats, FolderPicker pickFolder, QWidget *parent)
    : QDialog(parent)
    , m_subscription(subscription)
    , m_title(new QLineEdit(subscription.title, this))
    , m_quality(new QComboBox(this))
    , m_format(new QComboBox(this))
    , m_folder(new QLineEdit(subscription.folder, this))
    , m_noShorts(new QCheckBox(L("Sans les Shorts"), this))
    , m_noLives(new QCheckBox(L("Sans les directs"), this))
    , m_minimumMinutes(new QSpinBox(this))
    , m_titleContains(new QLineEdit(subscription.filters.titleContains, this))
    , m_publishedAfterSet(new QCheckBox(L("Publiées après le"), this))
    , m_publishedAfter(new QDateEdit(this))
{
    setWindowTitle(L("Modifier l’abonnement"));
    setMinimumWidth(Fonts::scaled(480));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(Fonts::scaledMargins(20));
    auto *form = new QFormLayout;
    form->addRow(L("Nom"), m_title);
    fill(m_quality, qualities, subscription.quality);
    form->addRow(L("Qualité"), m_quality);
    fill(m_format, formats, subscription.format);
    form->addRow(L("Format"), m_format);
    auto *folderRow = new QHBoxLayout;
    folderRow->addWidget(m_folder, 1);
    auto *choose = new QPushButton(L("Choisir…"), this);
    choose->setAccessibleName(L("Choisir le dossier"));
    // The picker is moved into the lambda so that it lives as long as the button's connection. It
    // is called with the dialog as parent and the folder currently typed. An empty result leaves
    // the field as it was.
    connect(choose, &QPushButton::clicked, this, [this, pickFolder = std::move(pickFolder)] {
        if (const auto folder = pickFolder(this, m_folder->text()); !folder.isEmpty())
            m_folder->setText(folder);
    });
    folderRow->addWidget(choose);
    form->addRow(L("Dossier"), folderRow);
    m_noShorts->setChecked(subscription.filters.noShorts);
    form->addRow(m_noShorts);
    m_noLives->setChecked(subscription.filters.noLives);
    form->addRow(m_noLives);
    // The range is 0 to 600 minutes, and 0 shows the special text instead of "0 min". A stored
    // value above 36000 seconds is clamped by the spin box to 600.
    m_minimumMinutes->setRange(0, 600);
    m_minimumMinutes->setSuffix(QStringLiteral(" min"));
    m_minimumMinutes->setSpecialValueText(L("Aucune"));
    // Integer division drops the seconds. For example, 90 s shows as 1 min, and edited() then
    // writes back 60 s.
    m_minimumMinutes->setValue(subscription.filters.minimumSeconds / 60);
    form->addRow(L("Durée minimale"), m_minimumMinutes);
    m_titleContains->setPlaceholderText(L("Toutes les vidéos"));
    form->addRow(L("Titre contenant"), m_titleContains);
    // An invalid date means the filter is off. The box is then unchecked and the date edit
    // disabled, but the date edit still shows today, so that checking the box starts from today's
    // date.
    const auto after = subscription.filters.publishedAfter;
    m_publishedAfterSet->setChecked(after.isValid());
    m_publishedAfter->setCalendarPopup(true);
    m_publishedAfter->setDate(after.isValid() ? after : QDate::currentDate());
    m_publishedAfter->setEnabled(after.isValid());
    m_publishedAfter->setAccessibleName(L("Publiées après le"));
    connect(m_publishedAfterSet, &QCheckBox::toggled, m_publishedAfter, &QWidget::setEnabled);
    form->addRow(m_publishedAfterSet, m_publishedAfter);
    layout->addLayout(form);
    for (auto *field : {static_cast<QWidget *>(m_title), static_cast<QWidget *>(m_quality),
                        static_cast<QWidget *>(m_format), static_cast<QWidget *>(m_folder),
                        static_cast<QWidget *>(m_minimumMinutes), static_cast<QWidget *>(m_titleContains)}) {
        if (auto *label = qobject_cast<QWidget *>(form->labelForField(field)))
            field->setAccessibleName(label->property("text").toString());
    }
    m_folder->setAccessibleName(L("Dossier"));
    for (auto *box : {m_noShorts, m_noLives, m_publishedAfterSet})
        box->setAccessibleName(box->text());

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Save)->setText(L("Enregistrer"));
    buttons->button(QDialogButtonBox::Cancel)->setText(L("Annuler"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

// Starts from the stored copy, so fields such as the id and link pass through unchanged. A blank
// or whitespace-only name or folder keeps the previous value, while the title filter may become
// empty. The minimum is stored in seconds: for example, 5 min becomes 300.
Subscription SubscriptionDialog::edited() const
{
    auto subscription = m_subscription;
    if (!m_title->text().trimmed().isEmpty())
        subscription.title = m_title->text().trimmed();
    subscription.quality = m_quality->currentData().toString();
    subscription.format = m_format->currentData().toString();
    if (!m_folder->text().trimmed().isEmpty())
        subscription.folder = m_folder->text().trimmed();
    subscription.filters.noShorts = m_noShorts->isChecked();
    subscription.filters.noLives = m_noLives->isChecked();
    subscription.filters.minimumSeconds = m_minimumMinutes->value() * 60;
    subscription.filters.titleContains = m_titleContains->text().trimmed();
    // An unchecked box stores a null QDate, which the constructor reads back as "no filter".
    subscription.filters.publishedAfter =
        m_publishedAfterSet->isChecked() ? m_publishedAfter->date() : QDate();
    return subscription;
}
