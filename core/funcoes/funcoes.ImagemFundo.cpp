#include "core/funcoes/funcoes.ImagemFundo.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/funcoes/funcoes.Catalogo.h"
#include "core/funcoes/funcoes.Estado.h"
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

namespace {

bool temFilial(TQueryBdeDbExpress &pImagens)
{
    return VerificaCampoExiste(pImagens.Conexao(), u"IMAGEMFUNDO"_s, u"CODEMPRESA"_s);
}

/// Opens the rows of the user (and branch); true when there is one.
bool abreImagens(TQueryBdeDbExpress &pImagens, const QString &pUsuario, bool pPorFilial)
{
    pImagens.Close();
    if (pPorFilial) {
        pImagens.SQL(u"Select * From Imagemfundo         Where Usuario    = :pUsuario       "
                     "And Codempresa = :pCodempresa "_s);
        pImagens.ParamByName(u"pCodempresa"_s).AsString(CodEmpresaAtual);
    } else {
        pImagens.SQL(u"Select * From Imagemfundo   Where Usuario = :pUsuario "_s);
    }
    pImagens.ParamByName(u"pUsuario"_s).AsString(pUsuario);
    pImagens.Open();
    return !pImagens.IsEmpty();
}

/// The rows of the user and branch, else of the user; true when there is one.
bool abreImagensDoUsuario(TQueryBdeDbExpress &pImagens, bool pFilial)
{
    return (pFilial && abreImagens(pImagens, UsuarioAtual, true))
           || abreImagens(pImagens, UsuarioAtual, false);
}

} // namespace

void CarregaImagemFundo(TQueryBdeDbExpress &pImagens, TImage &pImagem)
{
    ImagemFundoCarregada = false;
    if (!abreImagensDoUsuario(pImagens, temFilial(pImagens))
        && !abreImagens(pImagens, u"ALL"_s, false))
        return;
    MostraImagemFundo(pImagens.FieldByName(u"IMAGEM"_s).AsBytes(), pImagem);
}

void GravaImagemFundo(const std::function<QString()> &pDialogo, TImage &pImagem,
                      TQueryBdeDbExpress &pImagens)
{
    const QString arquivo = pDialogo();
    if (arquivo.isEmpty()) {
        ImagemFundoCarregada = true;
        return;
    }
    QImage imagem;
    if (!imagem.load(arquivo)) {
        TMessageUtil::Erro(u"Atenção: Ocorreu um erro ao tentar carregar a imagem de fundo!"_s);
        return;
    }
    pImagem.setPicture(imagem);
    try {
        const bool filial = temFilial(pImagens);
        TQueryBdeDbExpress qry(pImagens.Conexao());
        qry.SQL(filial ? u"UPDATE OR INSERT INTO IMAGEMFUNDO (USUARIO, CODEMPRESA, IMAGEM) VALUES "
                         "(:USUARIO, :CODEMPRESA, :IMAGEM) MATCHING (USUARIO, CODEMPRESA)"_s
                       : u"UPDATE OR INSERT INTO IMAGEMFUNDO (USUARIO, IMAGEM) VALUES "
                         "(:USUARIO, :IMAGEM) MATCHING (USUARIO)"_s);
        qry.ParamByName(u"USUARIO"_s).AsString(UsuarioAtual);
        if (filial)
            qry.ParamByName(u"CODEMPRESA"_s).AsString(CodEmpresaAtual);
        qry.ParamByName(u"IMAGEM"_s).AsBlob(ImagemFundoParaGravar(arquivo));
        qry.ExecSql();
    } catch (const EBase &e) {
        TMessageUtil::Erro(
            u"Atenção: Ocorreu um erro ao tentar salvar a imagem de fundo no banco de dados:\r"_s
            + e.Message());
    }
    ImagemFundoCarregada = true;
}

void ApagaImagemFundo(TQueryBdeDbExpress &pImagens, TImage &pImagem)
{
    try {
        const bool filial = temFilial(pImagens);
        if (abreImagensDoUsuario(pImagens, filial)) {
            // The first row found, by its key.
            TQueryBdeDbExpress qry(pImagens.Conexao());
            if (filial) {
                qry.SQL(u"DELETE FROM IMAGEMFUNDO WHERE USUARIO = :USUARIO "
                        "AND CODEMPRESA = :CODEMPRESA ROWS 1"_s);
                qry.ParamByName(u"CODEMPRESA"_s)
                    .AsString(pImagens.FieldByName(u"CODEMPRESA"_s).AsString());
            } else {
                qry.SQL(u"DELETE FROM IMAGEMFUNDO WHERE USUARIO = :USUARIO ROWS 1"_s);
            }
            qry.ParamByName(u"USUARIO"_s).AsString(UsuarioAtual);
            qry.ExecSql();
        }
    } catch (const EBase &e) {
        TMessageUtil::Erro(
            u"Atenção: Ocorreu um erro ao tentar apagar a imagem de fundo do banco de dados:\r"_s
            + e.Message());
    }
    if (ImagemFundoCarregada) {
        pImagem.setPicture(QImage());
        pImagem.hide();
        pImagem.show();
    }
    ImagemFundoCarregada = false;
}

} // namespace funcoes
