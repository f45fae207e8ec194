#include "invoicing/model/UInfoImportacaoNFE.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/util/UClassFuncoes.Fiscal.h"

using namespace Qt::StringLiterals;

namespace {

double valorInfoImportacaoNFE(const TQueryBdeDbExpress &pQry, const QString &pColuna)
{
    const TFbCampo campo = pQry.FieldByName(pColuna);
    return campo.IsNull() ? 0.0 : campo.AsFloat();
}

QString textoInfoImportacaoNFE(const TQueryBdeDbExpress &pQry, const QString &pColuna)
{
    const TFbCampo campo = pQry.FieldByName(pColuna);
    return campo.IsNull() ? QString() : campo.AsString();
}

QDateTime dataInfoImportacaoNFE(const TQueryBdeDbExpress &pQry, const QString &pColuna)
{
    const TFbCampo campo = pQry.FieldByName(pColuna);
    return campo.IsNull() ? QDateTime() : campo.AsDateTime();
}

/// One addition per row of COMPLNFEI or PEDIDOICOMPL, in the order of the rows.
void leAdicoesInfoImportacaoNFE(TQueryBdeDbExpress &pQry, TInfoImportacaoNFE &pInfo,
                                bool pComTotal)
{
    pQry.Open();
    while (!pQry.Eof()) {
        auto adicao = std::make_shared<TProdutoAdicao>();
        adicao->CodProd = textoInfoImportacaoNFE(pQry, u"CODPROD"_s);
        adicao->CodFabricante = textoInfoImportacaoNFE(pQry, u"CODFABRIC"_s);
        adicao->VlrBaseImposto = valorInfoImportacaoNFE(pQry, u"VLRBCII"_s);
        adicao->VlrDespesas = valorInfoImportacaoNFE(pQry, u"VLRDESPADU"_s);
        adicao->VlrImposto = valorInfoImportacaoNFE(pQry, u"VLRII"_s);
        adicao->VlrImpostoOpFinanceira = valorInfoImportacaoNFE(pQry, u"VLRIOF"_s);
        adicao->VlrBasePisCoFins = valorInfoImportacaoNFE(pQry, u"VLRBCPISCOFINS"_s);
        adicao->AFRMMItem = valorInfoImportacaoNFE(pQry, u"AFRMMITEM"_s);
        adicao->SISCOMEXItem = valorInfoImportacaoNFE(pQry, u"SISCOMEXITEM"_s);
        if (pComTotal)
            adicao->TotalItem = valorInfoImportacaoNFE(pQry, u"TOTALITEM"_s);
        pInfo.Add(adicao);
        pQry.Next();
    }
}

/// A CFOP of operations with other countries, in the first or the sixth position of the text.
bool importacaoInfoImportacaoNFE(const QString &pNop)
{
    return pNop.mid(0, 1) == u"3"_s || pNop.mid(5, 1) == u"3"_s;
}

} // namespace

TInfoImportacaoNFE::TInfoImportacaoNFE(const QString &vfCodExportador)
    : TipoIntermedio(1)
    , m_codExportador(vfCodExportador)
{}

TInfoImportacaoNFE::TInfoImportacaoNFE(const QString &vfCodExportador,
                                       const QString &vfCodEmpresa,
                                       const QString &vfTipoPedido, const QString &vfCodPedido)
    : TInfoImportacaoNFE(vfCodExportador)
{
    m_codEmpresa = vfCodEmpresa;
    m_tipoPedido = vfTipoPedido;
    m_codPedido = vfCodPedido;
}

TInfoImportacaoNFE::TInfoImportacaoNFE(TFbConexao &VfSqlCon, const QString &vfCodEmpresa,
                                       const QString &vfNumNF, const QString &vfSerie)
{
    TQueryBdeDbExpress nota(VfSqlCon);
    nota.SQL(u"SELECT NFSAIDC.CODCLIENTE, NFSAIDC.NOP, NFSAIDC.NOP2 FROM NFSAIDC INNER JOIN "
             "CDOPERC ON CDOPERC.CODOPER = NFSAIDC.CODOPER WHERE UPPER(CDOPERC.TPOPERACAO) = "
             "'A' AND NFSAIDC.CODEMPRESA = :CODEMPRESA AND NFSAIDC.NUMNF = :NUMNF AND "
             "NFSAIDC.SERIE = :SERIE"_s);
    nota.ParamByName(u"CODEMPRESA"_s).AsString(vfCodEmpresa);
    nota.ParamByName(u"NUMNF"_s).AsString(vfNumNF);
    nota.ParamByName(u"SERIE"_s)
        .AsString(UClassFuncoes::TFuncoes::RetornaSerieConvertida(vfSerie, true, false));
    nota.Open();
    if (nota.Eof())
        return;
    if (!importacaoInfoImportacaoNFE(textoInfoImportacaoNFE(nota, u"NOP"_s))
        && !importacaoInfoImportacaoNFE(textoInfoImportacaoNFE(nota, u"NOP2"_s)))
        return;
    const QString exportador = textoInfoImportacaoNFE(nota, u"CODCLIENTE"_s);

    TQueryBdeDbExpress compl_(VfSqlCon);
    compl_.SQL(u"SELECT NRODOCIMP, DTREGDI, DTDESEMBARACO, UFLOCEMBARQUE, NOMELOCEMBARQUE, "
               "VIATRANSP, AFRMM, SISCOMEX FROM COMPLNFE WHERE CODEMPRESA = :CODEMPRESA AND "
               "NUMNF = :NUMNF AND SERIE = :SERIE"_s);
    compl_.ParamByName(u"CODEMPRESA"_s).AsString(vfCodEmpresa);
    compl_.ParamByName(u"NUMNF"_s).AsString(vfNumNF);
    compl_.ParamByName(u"SERIE"_s).AsString(vfSerie);
    compl_.Open();
    if (compl_.Eof())
        return;
    *this = TInfoImportacaoNFE(exportador);
    const TFbCampo di = compl_.FieldByName(u"NRODOCIMP"_s);
    NumDocumentoImportacao = di.IsNull() ? u"0"_s : di.AsString().trimmed();
    DataRegistroDI = dataInfoImportacaoNFE(compl_, u"DTREGDI"_s);
    DataDesembaraco = dataInfoImportacaoNFE(compl_, u"DTDESEMBARACO"_s);
    LocalDesembaraco = textoInfoImportacaoNFE(compl_, u"NOMELOCEMBARQUE"_s);
    UFDesembaraco = textoInfoImportacaoNFE(compl_, u"UFLOCEMBARQUE"_s);
    const TFbCampo via = compl_.FieldByName(u"VIATRANSP"_s);
    TipoViaTransp = via.IsNull() ? 0 : via.AsString().trimmed().toInt();
    ValorAFRMM = valorInfoImportacaoNFE(compl_, u"AFRMM"_s);
    ValorSISCOMEX = valorInfoImportacaoNFE(compl_, u"SISCOMEX"_s);

    TQueryBdeDbExpress itens(VfSqlCon);
    itens.SQL(u"SELECT CODPROD, CODFABRIC, VLRBCII, VLRDESPADU, VLRII, VLRIOF, VLRBCPISCOFINS, "
              "AFRMMITEM, SISCOMEXITEM FROM COMPLNFEI WHERE CODEMPRESA = :CODEMPRESA AND "
              "NUMNF = :NUMNF AND SERIE = :SERIE"_s);
    itens.ParamByName(u"CODEMPRESA"_s).AsString(vfCodEmpresa);
    itens.ParamByName(u"NUMNF"_s).AsString(vfNumNF);
    itens.ParamByName(u"SERIE"_s).AsString(vfSerie);
    leAdicoesInfoImportacaoNFE(itens, *this, false);
}

TInfoImportacaoNFE::TInfoImportacaoNFE(TFbConexao &VfSqlCon, const QString &vfCodEmpresa,
                                       const QString &fCodCliente, const QString &vfTipoPedido,
                                       const QString &VfCodPedido)
{
    TQueryBdeDbExpress itens(VfSqlCon);
    itens.SQL(u"SELECT CODPROD, CODFABRIC, VLRBCII, VLRDESPADU, VLRII, VLRIOF, VLRBCPISCOFINS, "
              "AFRMMITEM, SISCOMEXITEM, TOTALITEM FROM PEDIDOICOMPL WHERE CODEMPRESA = "
              ":CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO AND CODPEDIDO = :CODPEDIDO AND "
              "CODCLIENTE = :CODCLIENTE"_s);
    itens.ParamByName(u"CODEMPRESA"_s).AsString(vfCodEmpresa);
    itens.ParamByName(u"TIPOPEDIDO"_s).AsString(vfTipoPedido);
    itens.ParamByName(u"CODPEDIDO"_s).AsString(VfCodPedido);
    itens.ParamByName(u"CODCLIENTE"_s).AsString(fCodCliente);
    leAdicoesInfoImportacaoNFE(itens, *this, true);
}

void TInfoImportacaoNFE::Add(std::shared_ptr<TProdutoAdicao> vfProdutoAdicao)
{
    m_adicoes.append(std::move(vfProdutoAdicao));
}

std::shared_ptr<TProdutoAdicao> TInfoImportacaoNFE::ProdutoAdicao(int vfIndice) const
{
    return m_adicoes.at(vfIndice);
}

std::shared_ptr<TProdutoAdicao> TInfoImportacaoNFE::ProdutoAdicao(const QString &vfCodProd) const
{
    const int indice = IndexOf(vfCodProd);
    return indice < 0 ? nullptr : m_adicoes.at(indice);
}

int TInfoImportacaoNFE::IndexOf(const QString &vfCodProd) const
{
    for (qsizetype i = 0; i < m_adicoes.size(); ++i)
        if (m_adicoes.at(i)->CodProd == vfCodProd)
            return int(i);
    return -1;
}

void TInfoImportacaoNFE::Delete(int vfIndice)
{
    m_adicoes.removeAt(vfIndice);
}

void TInfoImportacaoNFE::Delete(const QString &vfCodProd)
{
    const int indice = IndexOf(vfCodProd);
    if (indice >= 0)
        m_adicoes.removeAt(indice);
}

double TInfoImportacaoNFE::TotalImposto() const
{
    double total = 0.0;
    for (const auto &adicao : m_adicoes)
        total += adicao->VlrImposto;
    return total;
}

double TInfoImportacaoNFE::TotalBasePisCofins() const
{
    double total = 0.0;
    for (const auto &adicao : m_adicoes)
        total += adicao->VlrBasePisCoFins;
    return total;
}

void TProdutoExporta::Clear()
{
    CodProd.clear();
    DescProd.clear();
    CFOP.clear();
    NrDrawback.clear();
    NrRegExport.clear();
    ChaveNfeOrigem.clear();
    QuantNota = 0.0;
    QuantExport = 0.0;
}
