#include "core/funcoes/funcoes.ImagemFundo.h"

#include "core/ui/uMessageUtil.h"
#include "platform/EBase.h"
#include "platform/ui/TImage.h"

#include <QAction>
#include <QBuffer>
#include <QFile>
#include <QImage>

using namespace Qt::StringLiterals;

namespace funcoes {

bool ImagemFundoCarregada = false;

void MostraImagemFundo(const QByteArray &pImagem, TImage &pControle)
{
    if (pImagem.isEmpty())
        return;
    QImage imagem;
    if (imagem.loadFromData(pImagem, "JPEG")) {
        pControle.setPicture(imagem);
        ImagemFundoCarregada = true;
        return;
    }
    if (!imagem.loadFromData(pImagem, "BMP"))
        return;
    pControle.setPicture(imagem);
    ImagemFundoCarregada = true;
    TMessageUtil::Informacao(
        u"Você está usando um plano de fundo com formato antigo. Recomenda-se trocá-lo ou "
        u"atualizá-lo!\r"
        u"Instruções: Clique com o botão direito do mouse no atual plano de fundo e escolha "
        u"gravar imagem no fundo\r"
        u"da Tela. Escolha então sua imagem!"_s);
}

QByteArray ImagemFundoParaGravar(const QString &pArquivo)
{
    QFile arquivo(pArquivo);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw EBase(arquivo.errorString());
    const QByteArray bytes = arquivo.readAll();
    if (!pArquivo.toUpper().endsWith(u"BMP"_s))
        return bytes;
    QImage imagem;
    if (!imagem.loadFromData(bytes, "BMP"))
        throw EBase(u"Formato de imagem inválido"_s);
    QByteArray jpeg;
    QBuffer saida(&jpeg);
    saida.open(QIODevice::WriteOnly);
    imagem.save(&saida, "JPEG");
    return jpeg;
}

void AlternaAjusteImagemFundo(TImage &Imagem, QAction &Item)
{
    Item.setCheckable(true);
    Item.setChecked(!Item.isChecked());
    Imagem.setStretch(Item.isChecked());
}

} // namespace funcoes
