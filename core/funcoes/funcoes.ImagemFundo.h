#pragma once
// The main window's background picture: how it is read, stored and stretched. Finding and
// writing the row of IMAGEMFUNDO is the data layer's part.
#include <QByteArray>
#include <QString>

class QAction;
class TImage;

namespace funcoes {

/// A picture is shown on the main window's background.
extern bool ImagemFundoCarregada;

/// Shows the stored picture: JPEG, or an old bitmap, which also tells the user to store it
/// again. Nothing for empty or unreadable bytes.
void MostraImagemFundo(const QByteArray &pImagem, TImage &pControle);
/// The bytes to store for a chosen file: a bitmap ("BMP" name, any case) converted to JPEG,
/// anything else as it stands. Throws when the file cannot be read.
QByteArray ImagemFundoParaGravar(const QString &pArquivo);
/// Inverts the item's check mark and stretches the picture exactly when it is now checked.
void AlternaAjusteImagemFundo(TImage &Imagem, QAction &Item);

} // namespace funcoes
