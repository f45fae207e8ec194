#include "core/funcoes/funcoes.Series.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/data/TCondicao.h"
#include "core/funcoes/funcoes.Catalogo.h"
#include "core/funcoes/funcoes.Estado.h"
#include "core/funcoes/funcoes.EstadoSalvo.h"
#include "core/log/Util.LogArquivo.h"
#include "platform/EConvertError.h"

using namespace Qt::StringLiterals;

namespace funcoes {

namespace {

int tipoNumerico(const QString &pTipoMov)
{
    bool ok = false;
    const int tipo = pTipoMov.trimmed().toInt(&ok);
    if (!ok)
        throw EConvertError(u"'%1' não é um valor inteiro válido"_s.arg(pTipoMov));
    return tipo;
}

// The common condition of a document's rows, with the product list when there is one.
void condicaoDocumento(TQueryBdeDbExpress &pQry, const QString &pCodEmpresa, const QString &pTipoMov,
                       const QString &pDocumento, const QString &pCodigoAgente,
                       const QStringList &pProdutos, const QStringList &pDepois = {})
{
    pQry.SQL() << u"Where CodEmpresa = :PCodEmpresa And TipoMov = :PTipoMov"_s
               << u"  And CodigoAgente = :PCodigoAgente And Documento = :PDocumento"_s;
    QStringList marcas;
    for (qsizetype i = 0; i < pProdutos.size(); ++i)
        marcas << u":PProd%1"_s.arg(i);
    if (!marcas.isEmpty())
        pQry.SQL() << u"  And CodProd In ("_s + marcas.join(u", "_s) + u')';
    pQry.SQL() << pDepois; // every line before the values: a new line clears them
    pQry.ParamByName(u"PCodEmpresa"_s).AsString(pCodEmpresa);
    pQry.ParamByName(u"PTipoMov"_s).AsString(pTipoMov);
    pQry.ParamByName(u"PCodigoAgente"_s).AsString(pCodigoAgente);
    pQry.ParamByName(u"PDocumento"_s).AsString(pDocumento);
    for (qsizetype i = 0; i < pProdutos.size(); ++i)
        pQry.ParamByName(u"PProd%1"_s.arg(i)).AsString(pProdutos.at(i));
}

} // namespace

int UltimoMovimentoSerie(TQueryBdeDbExpress &Consulta, const QString &NumSerie,
                         const QString &CodProd, bool Manter)
{
    interno::TEstadoSalvo estado(Consulta);
    Consulta.Close();
    Consulta.SQL(u"Select * From ContSer"_s);
    Consulta.SQL() << u"Where CodProd = :PCodProd And NumSerie = :PNumSerie And CodEmpresa = :PCodEmpresa"_s
                   << u"Order By CodProd, NumSerie, UltimoMov Desc"_s;
    Consulta.ParamByName(u"PCodProd"_s).AsString(CodProd);
    Consulta.ParamByName(u"PNumSerie"_s).AsString(NumSerie);
    Consulta.ParamByName(u"PCodEmpresa"_s).AsString(CodEmpresaAtual);
    Consulta.Open();
    if (Consulta.IsEmpty())
        return 0;
    const int ultimo = Consulta.FieldByName(u"UltimoMov"_s).AsInteger();
    if (Manter)
        estado.Mantem();
    return ultimo;
}

bool ExcluiMovimentoSerie(TQueryBdeDbExpress &Consulta, const QString &NumSerie,
                          const QString &CodProd, int Movimento)
{
    try {
        if (Movimento == 0 || Movimento != UltimoMovimentoSerie(Consulta, NumSerie, CodProd, false))
            return false;
        // The query is back on the caller's row: its key names the row to delete.
        interno::TEstadoSalvo estado(Consulta);
        const QStringList chave = {u"NumSerie"_s, u"CodProd"_s,   u"CodEmpresa"_s,
                                   u"TipoMov"_s,  u"Documento"_s, u"CodigoAgente"_s};
        QStringList valores;
        for (const QString &coluna : chave)
            valores << Consulta.FieldByName(coluna).AsString();
        TQueryBdeDbExpress exclui(Consulta.Conexao());
        exclui.SQL(u"Delete From ContSer Where NumSerie = :P0 And CodProd = :P1 And CodEmpresa = :P2 "
                   "And TipoMov = :P3 And Documento = :P4 And CodigoAgente = :P5 And UltimoMov = :P6"_s);
        for (qsizetype i = 0; i < valores.size(); ++i)
            exclui.ParamByName(u"P%1"_s.arg(i)).AsString(valores.at(i));
        exclui.ParamByName(u"P6"_s).AsInteger(Movimento);
        exclui.ExecSql();
        return true;
    } catch (const std::exception &e) {
        // The screens read false as "not removed"; the reason goes to the log.
        Util::LogArquivo::Log().AlertaExcecao(nullptr, e);
        return false;
    }
}

int QuantidadeSeriesDocumento(TQueryBdeDbExpress &Consulta, const QString &CodProd,
                              const QString &CodEmpresa, const QString &TipoMov,
                              const QString &Documento, const QString &CodigoAgente, int IdItem)
{
    const interno::TEstadoSalvo estado(Consulta);
    const bool comAgente = tipoNumerico(TipoMov) <= 50;
    Consulta.Close();
    Consulta.SQL(u"Select Count(CodEmpresa) As NumReg From ContSer"_s);
    Consulta.SQL() << u"Where CodEmpresa = :PCodEmpresa And TipoMov = :PTipoMov And Documento = :PDocumento"_s;
    if (comAgente)
        Consulta.SQL() << u"  And CodigoAgente = :PCodigoAgente"_s;
    if (CodProd != u"*"_s)
        Consulta.SQL() << u"  And CodProd = :PCodProd"_s;
    if (IdItem > 0)
        Consulta.SQL() << u"  And Id_Item = :PIdItem"_s;
    Consulta.ParamByName(u"PCodEmpresa"_s).AsString(CodEmpresa);
    Consulta.ParamByName(u"PTipoMov"_s).AsString(TipoMov);
    Consulta.ParamByName(u"PDocumento"_s).AsString(Documento);
    if (comAgente)
        Consulta.ParamByName(u"PCodigoAgente"_s).AsString(CodigoAgente);
    if (CodProd != u"*"_s)
        Consulta.ParamByName(u"PCodProd"_s).AsString(CodProd);
    if (IdItem > 0)
        Consulta.ParamByName(u"PIdItem"_s).AsInteger(IdItem);
    Consulta.Open();
    return Consulta.FieldByName(u"NumReg"_s).AsInteger();
}

void ConfereSeriesDocumento(TQueryBdeDbExpress &Consulta, QStringList &ListaSeries,
                            QStringList &ListaProdutos, const QString &CodEmpresa,
                            const QString &TipoMov, const QString &Documento,
                            const QString &CodigoAgente, const QString &, int &Quantidade,
                            bool Faixa)
{
    const interno::TEstadoSalvo estado(Consulta);
    const QStringList produtos = ListaProdutos;
    ListaSeries.clear();
    ListaProdutos.clear();
    Quantidade = 0;
    const bool faixa = tipoNumerico(TipoMov) <= 50 && Faixa;

    Consulta.Close();
    Consulta.SQL(faixa ? u"Select Cast(Substring(NumSerie From 28 For 8) As Integer) - "
                         "Cast(Substring(NumSerie From 18 For 8) As Integer) + 1 As NumReg From ContSer"_s
                       : u"Select Count(CodEmpresa) As NumReg From ContSer"_s);
    condicaoDocumento(Consulta, CodEmpresa, TipoMov, Documento, CodigoAgente, produtos);
    Consulta.Open();
    Quantidade = Consulta.IsEmpty() ? 0 : Consulta.FieldByName(u"NumReg"_s).AsInteger();

    Consulta.Close();
    Consulta.SQL(u"Select CodProd, NumSerie From ContSer"_s);
    condicaoDocumento(Consulta, CodEmpresa, TipoMov, Documento, CodigoAgente, produtos,
                      {u"  And (UltimoMov = 0 Or MovAtual <> \"S\")"_s,
                       u"Order By CodEmpresa, TipoMov, CodProd, NumSerie"_s});
    for (Consulta.Open(); !Consulta.Eof(); Consulta.Next()) {
        ListaSeries << Consulta.FieldByName(u"NumSerie"_s).AsString();
        ListaProdutos << Consulta.FieldByName(u"CodProd"_s).AsString();
    }
}

bool ReabreQueryTabela(TQueryBdeDbExpress &Consulta, const QString &Tabela,
                       const TCondicao &Condicao, bool Manter)
{
    interno::TEstadoSalvo estado(Consulta);
    try {
        // The table name reaches the statement only once the catalogue knows it.
        if (!VerificaTabelaExiste(Consulta.Conexao(), Tabela))
            return false;
        Consulta.Close();
        Consulta.SQL(u"Select * From "_s + Tabela.trimmed().toUpper());
        Condicao.AcrescentaEm(Consulta);
        Consulta.Open();
        const bool achou = !Consulta.IsEmpty();
        if (achou && Manter)
            estado.Mantem();
        return achou;
    } catch (const std::exception &e) {
        Util::LogArquivo::Log().AlertaExcecao(nullptr, e);
        return false;
    }
}

bool SalvaPosicaoQuery(TQueryBdeDbExpress &Consulta, QString &Texto, bool &Filtrado,
                       TPosicaoQuery &Posicao)
{
    Texto = Consulta.Texto();
    Filtrado = false;
    if (!Consulta.Active() || Consulta.IsEmpty() || Consulta.Eof())
        return false;
    Posicao = Consulta.RecNo();
    return true;
}

void RestauraPosicaoQuery(TQueryBdeDbExpress &Consulta, const QString &Texto, bool,
                          TPosicaoQuery &Posicao, bool ComPosicao)
{
    Consulta.Close();
    Consulta.SQL(Texto);
    Consulta.Open();
    try {
        if (ComPosicao && Posicao)
            Consulta.RecNo(*Posicao);
        else
            Consulta.First();
    } catch (const std::exception &) {
        // The saved row is gone: the first row, as the screens expect.
        Consulta.First();
    }
    if (ComPosicao)
        Posicao.reset();
}

} // namespace funcoes
