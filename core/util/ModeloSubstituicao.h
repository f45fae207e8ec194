#pragma once
// Substitution templates of the masking routines, shared by the class routines and the mask
// utility.
#include <QString>

class QRegularExpressionMatch;

/// The template with every "$n" (n of one or more digits) replaced by group n of the match; a
/// group that took no part in the match gives the empty text.
QString preencheModelo(const QString &pModelo, const QRegularExpressionMatch &pAchado);
