#pragma once

#include "core/records.h"

#include <QDateTime>
#include <QList>
#include <QString>

// The fields of the owner card layout "OWNER_PET.PRP" with their texts, in the
// order they are filled: the owner and pet as the records hold them, printed
// at the time given.
struct CardField {
    QString field;
    QString text;

    bool operator==(const CardField&) const = default;
};

QList<CardField> Owner_Card_Fields(const OwnerRec& owner, const PetRec& pet, const QDateTime& printed);
