#pragma once
// The main window's background picture: the row of IMAGEMFUNDO that applies (the user's of
// the branch, the user's, or everybody's "ALL"), storing a chosen file, deleting, stretching.
#include <QByteArray>
#include <QString>

#include <functional>

class QAction;
class TImage;
class TQueryBdeDbExpress;

namespace funcoes {

/// A picture is shown on the main window's background.
extern bool ImagemFundoCarregada;

/// Shows the stored picture: JPEG, or an old bitmap, which also tells the user to store it
/// again. Nothing for empty or unreadable bytes.
void MostraImagemFundo(const QByteArray &pImagem, TImage &pControle);
/// The bytes to store for a chosen file: a bitmap ("BMP" name, any case) converted to JPEG,
/// anything else as it stands. Throws when the file cannot be read.
QByteArray ImagemFundoParaGravar(const QString &pArquivo);
/// Shows the picture of funcoes.UsuarioAtual (of funcoes.CodEmpresaAtual where the table has
/// branches), else everybody's. pImagens is the main window's query on IMAGEMFUNDO; its text is
/// replaced. Database errors pass to the caller.
void CarregaImagemFundo(TQueryBdeDbExpress &pImagens, TImage &pImagem);
/// Shows the file pDialogo chooses (empty: none) and stores it as the user's picture; failures
/// are shown as errors.
void GravaImagemFundo(const std::function<QString()> &pDialogo, TImage &pImagem,
                      TQueryBdeDbExpress &pImagens);
/// Deletes the user's picture (of the branch where the table has branches) and clears the one
/// shown; a failure is shown as an error.
void ApagaImagemFundo(TQueryBdeDbExpress &pImagens, TImage &pImagem);
/// Inverts the item's check mark and stretches the picture exactly when it is now checked.
void AlternaAjusteImagemFundo(TImage &Imagem, QAction &Item);

} // namespace funcoes
