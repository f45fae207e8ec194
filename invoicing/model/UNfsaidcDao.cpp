#include "invoicing/model/UNfsaidcDao.h"

#include "core/data/ColunasDao.h"
#include "core/data/ErroDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/funcoes/funcoes.Catalogo.h"
#include "core/util/UClassFuncoes.Fiscal.h"
#include "invoicing/model/UNfsaidiDao.h"
#include "parameters/company/UFiliaisDao.h"
#include "partners/records/UClienteDao.h"
#include "partners/records/UVendedorDaoImpl.h"
#include "platform/db/EBancoDados.h"
#include "sales/model/USelecaoDoctoOrigem.h"

#include <QHash>

#include <chrono>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

// Branch (CODEMPRESA), customer (CODCLIENTE) and seller (CODVENDEDOR) are bound by hand.
const TColunasDao g_colunasNfsaidc = {
    {u"NUMNF"_s, u"Numnf"_s},
    {u"SERIE"_s, u"Serie"_s},
    {u"CODPEDIDO"_s, u"Codpedido"_s},
    {u"TIPOPEDIDO"_s, u"Tipopedido"_s},
    {u"DT_EMISSAO"_s, u"Dt_emissao"_s, TTipoColuna::Data},
    {u"CODOPER"_s, u"Codoper"_s},
    {u"FRETE"_s, u"Frete"_s, TTipoColuna::Real},
    {u"SEGURO"_s, u"Seguro"_s, TTipoColuna::Real},
    {u"CODTRANSPT"_s, u"Codtranspt"_s},
    {u"TIPOFRETE"_s, u"Tipofrete"_s},
    {u"CANCELADO"_s, u"Cancelado"_s},
    {u"CODPRAZO"_s, u"Codprazo"_s},
    {u"TOTALNF"_s, u"Totalnf"_s, TTipoColuna::Real},
    {u"TOTALICM"_s, u"Totalicm"_s, TTipoColuna::Real},
    {u"TOTALIPI"_s, u"Totalipi"_s, TTipoColuna::Real},
    {u"BASEICM"_s, u"Baseicm"_s, TTipoColuna::Real},
    {u"TOTALISS"_s, u"Totaliss"_s, TTipoColuna::Real},
    {u"QTDVOLUMES"_s, u"Qtdvolumes"_s, TTipoColuna::Real},
    {u"ESPECIE"_s, u"Especie"_s},
    {u"PESOBRUTO"_s, u"Pesobruto"_s, TTipoColuna::Real},
    {u"PESOLIQ"_s, u"Pesoliq"_s, TTipoColuna::Real},
    {u"BASEISS"_s, u"Baseiss"_s, TTipoColuna::Real},
    {u"ALIQUOTASISS"_s, u"Aliquotasiss"_s},
    {u"FRETEPORCONTA"_s, u"Freteporconta"_s},
    {u"BASESUBSTRIB"_s, u"Basesubstrib"_s, TTipoColuna::Real},
    {u"TOTALICMSSUBSTRIB"_s, u"Totalicmssubstrib"_s, TTipoColuna::Real},
    {u"OUTRASDESPESAS"_s, u"Outrasdespesas"_s, TTipoColuna::Real},
    {u"OBSERVACAO"_s, u"Observacao"_s, TTipoColuna::Memo},
    {u"DADOSADIC"_s, u"Dadosadic"_s, TTipoColuna::Memo},
    {u"DESCONTOVLR"_s, u"Descontovlr"_s, TTipoColuna::Real},
    {u"DESCONTOPERC"_s, u"Descontoperc"_s, TTipoColuna::Real},
    {u"GERALIVRO"_s, u"Geralivro"_s},
    {u"GERALIVROIPI"_s, u"Geralivroipi"_s},
    {u"NOP"_s, u"Nop"_s},
    {u"OBSLIVROFISCAL"_s, u"Obslivrofiscal"_s},
    {u"BASEIPI"_s, u"Baseipi"_s, TTipoColuna::Real},
    {u"TOTALICMLUCRO"_s, u"Totalicmlucro"_s, TTipoColuna::Real},
    {u"TOTALAVISTA"_s, u"Totalavista"_s, TTipoColuna::Real},
    {u"TOTALAPRAZO"_s, u"Totalaprazo"_s, TTipoColuna::Real},
    {u"ORIGEMNOTA"_s, u"Origemnota"_s},
    {u"CAMPOLIVRE1"_s, u"Campolivre1"_s},
    {u"CAMPOLIVRE2"_s, u"Campolivre2"_s},
    {u"CAMPOLIVRE3"_s, u"Campolivre3"_s},
    {u"CAMPOLIVRE4"_s, u"Campolivre4"_s},
    {u"ANOTACOES"_s, u"Anotacoes"_s, TTipoColuna::Memo},
    {u"VLRRETPISCOFINS"_s, u"Vlrretpiscofins"_s, TTipoColuna::Real},
    {u"ENCFORANF"_s, u"Encforanf"_s, TTipoColuna::Real},
    {u"TOTALICMSOPANT"_s, u"Totalicmsopant"_s, TTipoColuna::Real},
    {u"IRRF"_s, u"Irrf"_s, TTipoColuna::Real},
    {u"ALIQIRRF"_s, u"Aliqirrf"_s, TTipoColuna::Real},
    {u"DT_CANCELAMENTO"_s, u"Dt_cancelamento"_s, TTipoColuna::Data},
    {u"ICMSDISPENSADO"_s, u"Icmsdispensado"_s, TTipoColuna::Real},
    {u"VALORISSRETIDO"_s, u"Valorissretido"_s, TTipoColuna::Real},
    {u"DATASAIDA"_s, u"Datasaida"_s, TTipoColuna::Data},
    {u"HORASAIDA"_s, u"Horasaida"_s},
    {u"NOP2"_s, u"Nop2"_s},
    {u"NUMORDCTB"_s, u"Numordctb"_s},
    {u"CAMPOLIVRE5"_s, u"Campolivre5"_s, TTipoColuna::Real},
    {u"CAMPOLIVRE6"_s, u"Campolivre6"_s, TTipoColuna::Real},
    {u"CAMPOLIVRE7"_s, u"Campolivre7"_s, TTipoColuna::Real},
    {u"CAMPOLIVRE8"_s, u"Campolivre8"_s, TTipoColuna::Real},
    {u"CAMPOLIVRE9"_s, u"Campolivre9"_s, TTipoColuna::Data},
    {u"ICMSREDUZIDO"_s, u"Icmsreduzido"_s, TTipoColuna::Real},
    {u"NUMERONFSE"_s, u"Numeronfse"_s},
    {u"PERCINSSRETIDO"_s, u"Percinssretido"_s, TTipoColuna::Real},
    {u"INSSRETIDO"_s, u"Inssretido"_s, TTipoColuna::Real},
    {u"SUBSERIE"_s, u"Subserie"_s},
    {u"VLRCREDPISCOFINS"_s, u"Vlrcredpiscofins"_s, TTipoColuna::Real},
    {u"NFTRANSF"_s, u"Nftransf"_s},
    {u"FRETEAUTONOMO"_s, u"Freteautonomo"_s, TTipoColuna::Real},
    {u"MODELO"_s, u"Modelo"_s},
    {u"PEDIDOCOMPRA"_s, u"Pedidocompra"_s},
    {u"VALORBASEICM"_s, u"Valorbaseicm"_s, TTipoColuna::Real},
    {u"VLRTOTALTRIBUTOS"_s, u"Vlrtotaltributos"_s, TTipoColuna::Real},
    {u"HORAEMISSAO"_s, u"Horaemissao"_s},
    {u"CODIGOOPERADOR"_s, u"Codigooperador"_s},
    {u"VLRAPROXTRIBFEDERAL"_s, u"Vlraproxtribfederal"_s, TTipoColuna::Real},
    {u"VLRAPROXTRIBESTADUAL"_s, u"Vlraproxtribestadual"_s, TTipoColuna::Real},
    {u"VLRAPROXTRIBMUNICIPAL"_s, u"Vlraproxtribmunicipal"_s, TTipoColuna::Real},
    {u"CHAVEIBPT"_s, u"Chaveibpt"_s},
    {u"VALORBASEIRRF"_s, u"ValorBaseIRRF"_s, TTipoColuna::Real},
    {u"ALIQUOTACSLL"_s, u"AliquotaCSLL"_s, TTipoColuna::Real},
    {u"VALORBASECSLL"_s, u"ValorBaseCSLL"_s, TTipoColuna::Real},
    {u"VALORCSLL"_s, u"ValorCSLL"_s, TTipoColuna::Real},
    {u"ALIQUOTAISSRETIDO"_s, u"AliquotaISSRetido"_s, TTipoColuna::Real},
    {u"VALORBASEISSRETIDO"_s, u"ValorBaseISSRetido"_s, TTipoColuna::Real},
    {u"ALIQUOTAPISRETIDO"_s, u"AliquotaPisRetido"_s, TTipoColuna::Real},
    {u"VALORPISRETIDO"_s, u"ValorPisRetido"_s, TTipoColuna::Real},
    {u"ALIQUOTACOFINSRETIDO"_s, u"AliquotaCofinsRetido"_s, TTipoColuna::Real},
    {u"VALORCOFINSRETIDO"_s, u"ValorCofinsRetido"_s, TTipoColuna::Real},
    {u"VALORBASEPISCOFINSRETIDO"_s, u"ValorBasePisCofinsRetido"_s, TTipoColuna::Real},
    {u"TOTALBASEICMSREDUCAO"_s, u"TotalBaseICMSReducao"_s, TTipoColuna::Real},
    {u"TOTALICMSREDUCAO"_s, u"TotalICMSReducao"_s, TTipoColuna::Real},
    {u"VALORBASEINSSRETIDO"_s, u"ValorBaseINSSRetido"_s, TTipoColuna::Real},
    {u"TOTALICMSUFDEST"_s, u"TotalICMSUFDest"_s, TTipoColuna::Real},
    {u"TOTALICMSUFREMET"_s, u"TotalICMSUFRemet"_s, TTipoColuna::Real},
    {u"TOTALFCPUFDEST"_s, u"TotalFCPUFDest"_s, TTipoColuna::Real},
    {u"MATRICULA_CEI"_s, u"Matricula_Cei"_s},
    {u"NUMERO_ART"_s, u"Numero_Art"_s},
    {u"RESULTADORECALCULO"_s, u"ResultadoRecalculo"_s},
    {u"MOTIVOFALHARECALCULO"_s, u"MotivoFalhaRecalculo"_s},
    {u"OBSCAMPO"_s, u"ObsCampo"_s},
    {u"OBSTEXTO"_s, u"ObsTexto"_s},
    {u"ALIQUOTACREDITOISS"_s, u"AliquotaCreditoISS"_s, TTipoColuna::Real},
    {u"VALORCREDITOISS"_s, u"ValorCreditoISS"_s, TTipoColuna::Real},
    {u"VLRDEDUCAOBASEISS"_s, u"VlrDeducaoBaseIss"_s, TTipoColuna::Real},
    {u"NUMNOTAREMESSAPRODUTO"_s, u"NumNotaRemessaProduto"_s},
    {u"SERIENFREMESSAPRODUTO"_s, u"SerieNfRemessaProduto"_s},
    {u"CODTURNO"_s, u"CodTurno"_s},
    {u"TIPOSALDOCREDOR"_s, u"TipoSaldoCredor"_s, TTipoColuna::Inteiro},
    {u"CODCNAE"_s, u"CodCNAE"_s},
    {u"VLRTOTALRETENCOESPRODUTOS"_s, u"VlrTotalRetencoesProdutos"_s, TTipoColuna::Real},
    {u"CODEMPRESADAV"_s, u"CodEmpresaDav"_s},
    {u"CODPEDIDODAV"_s, u"CodPedidoDav"_s},
    {u"FLAGMULTISERIES"_s, u"FlagMultiSeries"_s, TTipoColuna::Inteiro},
    {u"TOTALFCP"_s, u"Totalfcp"_s, TTipoColuna::Real},
    {u"TOTALFCPST"_s, u"Totalfcpst"_s, TTipoColuna::Real},
    {u"PLACA"_s, u"Placa"_s},
    {u"KM"_s, u"KM"_s, TTipoColuna::Real},
    {u"NUMNFSUBSTITUIDA"_s, u"NumNfSubstituida"_s},
    {u"SERIENFSUBSTITUIDA"_s, u"SerieNfSubstituida"_s},
    {u"VALORRESTITUICAOICMSST"_s, u"Valorrestituicaoicmsst"_s, TTipoColuna::Real},
    {u"PERCIVASUBSTRIBSAIDA"_s, u"PercIVASubstribSaida"_s, TTipoColuna::Real},
    {u"FLAGEXCLUIUICMSPISCOFINS"_s, u"FlagExcluiICMSPisCofins"_s, TTipoColuna::Inteiro},
    {u"IDPROCESSOREFERENCIADO"_s, u"IDProcessoReferenciado"_s, TTipoColuna::Inteiro},
    {u"DT_CREDITAMENTOICMSOP"_s, u"Dt_creditamentoicmsop"_s, TTipoColuna::Data},
    {u"ALIQFCPCOMPLEMENTO"_s, u"AliqFCPComplemento"_s, TTipoColuna::Real, true},
    {u"ALIQFCPSTCOMPLEMENTO"_s, u"AliqFCPSTComplemento"_s, TTipoColuna::Real, true},
    {u"NOTAEMPENHO"_s, u"Notaempenho"_s, TTipoColuna::Texto, true},
    {u"NUMEROPEDIDO"_s, u"Numeropedido"_s, TTipoColuna::Texto, true},
    {u"CODPEDIDO_DOCUREC_KOV"_s, u"Codpedido_Docurec_Kov"_s, TTipoColuna::Texto, true, false},
    {u"TIPOPEDIDO_DOCUREC_KOV"_s, u"Tipopedido_Docurec_Kov"_s, TTipoColuna::Texto, true, false},
    {u"NUMEROCONTRATO"_s, u"Numerocontrato"_s, TTipoColuna::Texto, true},
    {u"NUMEROCTEANULACAO"_s, u"NumeroCTEAnulacao"_s, TTipoColuna::Texto, true},
    {u"SERIECTEANULACAO"_s, u"SerieCTEAnulacao"_s, TTipoColuna::Texto, true},
    {u"VALORCTEANULACAO"_s, u"ValorCTEAnulacao"_s, TTipoColuna::Real, true},
    {u"ALIQICMS"_s, u"AliqIcms"_s, TTipoColuna::Real, true},
    {u"TOTALBCMONORET"_s, u"TotalBCMonoRet"_s, TTipoColuna::Real, true},
    {u"TOTALICMSMONORET"_s, u"TotalICMSMonoRet"_s, TTipoColuna::Real, true},
    {u"POSSUI_ITEM_FINANCEIRO"_s, u"Possui_Item_Financeiro"_s, TTipoColuna::Inteiro, true, false},
    {u"EMITIDACONTINGTEF"_s, u"EmitidaContingTef"_s, TTipoColuna::Texto, true},
};

const QString g_classeNfsaidcDao = u"TNfsaidcDao"_s;
constexpr int g_tentativasNumernf = 32;

QString serieGravadaNfsaidc(const QString &pSerie)
{
    return UClassFuncoes::TFuncoes::RetornaSerieConvertida(pSerie, true, false);
}

TCondicao chaveNfsaidc(const QString &pCodempresa, const QString &pNumnf, const QString &pSerie)
{
    return TCondicao(u"CODEMPRESA = :CODEMPRESA AND NUMNF = :NUMNF AND SERIE = :SERIE"_s)
        .Valor(u"CODEMPRESA"_s, pCodempresa)
        .Valor(u"NUMNF"_s, pNumnf)
        .Valor(u"SERIE"_s, pSerie);
}

/// The branches, customers and sellers of one read, each looked up once.
class TRefsNfsaidc
{
public:
    explicit TRefsNfsaidc(TFbConexao &pConexao)
        : m_filiais(pConexao)
        , m_clientes(pConexao)
        , m_vendedores(pConexao)
    {}

    std::shared_ptr<TFiliais> filial(const QString &pCodigo)
    {
        return busca(m_filial, pCodigo, [&] { return m_filiais.FRetorna(pCodigo); });
    }
    std::shared_ptr<TCliente> cliente(const QString &pCodigo)
    {
        return busca(m_cliente, pCodigo, [&] { return m_clientes.FRetorna(pCodigo); });
    }
    std::shared_ptr<TVendedor> vendedor(const QString &pCodigo)
    {
        return busca(m_vendedor, pCodigo, [&] { return m_vendedores.FRetorna(pCodigo, false); });
    }

private:
    template <class T, class F>
    static std::shared_ptr<T> busca(QHash<QString, std::shared_ptr<T>> &pCache,
                                    const QString &pCodigo, F pLe)
    {
        auto it = pCache.find(pCodigo);
        if (it == pCache.end()) {
            const std::optional<T> registro = pLe();
            it = pCache.insert(pCodigo, registro ? std::make_shared<T>(*registro) : nullptr);
        }
        return *it;
    }

    TFiliaisDao m_filiais;
    TClienteDao m_clientes;
    TVendedorDaoImpl m_vendedores;
    QHash<QString, std::shared_ptr<TFiliais>> m_filial;
    QHash<QString, std::shared_ptr<TCliente>> m_cliente;
    QHash<QString, std::shared_ptr<TVendedor>> m_vendedor;
};

} // namespace

std::optional<TColNfsaidc> TNfsaidcDao::le(const QString &pSql, const TCondicao &pCondicao,
                                           bool pBuscaItens, bool pSerieMostrada) const
{
    TColNfsaidc lista;
    TRefsNfsaidc refs(vConexao);
    ColunasDao::percorre(
        vConexao, pSql, [&](TQueryBdeDbExpress &q) { pCondicao.Aplica(q); },
        [&](const TQueryBdeDbExpress &q) {
            TNfsaidc nota = ColunasDao::LeModelo<TNfsaidc>(q, g_colunasNfsaidc);
            const QString empresa = q.FieldByName(u"CODEMPRESA"_s).AsString();
            if (!empresa.isEmpty())
                nota.Filial = refs.filial(empresa);
            if (pSerieMostrada)
                nota.Serie =
                    UClassFuncoes::TFuncoes::RetornaSerieConvertida(nota.Serie, false, false);
            const QString cliente = q.FieldByName(u"CODCLIENTE"_s).AsString();
            if (!cliente.isEmpty())
                nota.Cliente = refs.cliente(cliente);
            const QString vendedor = q.FieldByName(u"CODVENDEDOR"_s).AsString();
            if (!vendedor.isEmpty())
                nota.Vendedor = refs.vendedor(vendedor);
            lista.append(nota);
        });
    if (lista.isEmpty())
        return std::nullopt;
    if (pBuscaItens) {
        const TNfsaidiDao itens(vConexao);
        for (TNfsaidc &nota : lista)
            nota.Itens = itens.FRetornaColecao(nota).value_or(TColNfsaidi());
    }
    return lista;
}

std::optional<TNfsaidc> TNfsaidcDao::FRetorna(const QString &pCodempresa, const QString &pNumnf,
                                              const QString &pSerie, bool pBuscaItens) const
{
    const TCondicao chave = chaveNfsaidc(pCodempresa, pNumnf, pSerie);
    const std::optional<TColNfsaidc> linhas =
        le(u"SELECT * FROM NFSAIDC "_s + chave.LinhaWhere(), chave, pBuscaItens, true);
    if (!linhas)
        return std::nullopt;
    return linhas->first();
}

std::optional<TNfsaidc> TNfsaidcDao::FRetorna(const TCondicao &pCondicao, bool pBuscaItens) const
{
    const std::optional<TColNfsaidc> linhas = le(
        u"SELECT FIRST 1 * FROM NFSAIDC "_s + pCondicao.LinhaWhere(), pCondicao, pBuscaItens, true);
    if (!linhas)
        return std::nullopt;
    return linhas->first();
}

std::optional<TColNfsaidc> TNfsaidcDao::FRetornaColecao(const TCondicao &VfCondicao,
                                                        bool pBuscaItens, bool pDistinct) const
{
    QString sql =
        pDistinct ? u"SELECT DISTINCT NFSAIDC.* FROM NFSAIDC\n"_s : u" Select * From Nfsaidc "_s;
    if (!VfCondicao.Vazia())
        sql += u'\n' + VfCondicao.Fragmento();
    return le(sql, VfCondicao, pBuscaItens, false);
}

std::optional<TNfsaidc> TNfsaidcDao::RetornaUltimaNFCe(const QString &pCodempresa,
                                                       const QString &pSerie) const
{
    const TCondicao condicao =
        TCondicao(u"NFSAIDC.CODEMPRESA = :CODEMPRESA AND NFSAIDC.SERIE = :SERIE"_s)
            .Valor(u"CODEMPRESA"_s, pCodempresa)
            .Valor(u"SERIE"_s, serieGravadaNfsaidc(pSerie));
    const std::optional<TColNfsaidc> linhas =
        le(u"SELECT FIRST 1 * FROM NFSAIDC "_s + condicao.LinhaWhere()
               + u" ORDER BY NFSAIDC.NUMNF DESC"_s,
           condicao, true, true);
    if (!linhas)
        return std::nullopt;
    return linhas->first();
}

bool TNfsaidcDao::grava(const QString &pSql, const TNfsaidc &pNfsaidc, TOperacaoDao pOperacao) const
{
    if (!pNfsaidc.Filial)
        throw erroDao(pOperacao, g_classeNfsaidcDao, EBase(u"A nota fiscal não tem filial."_s));
    return ColunasDao::Executa(
        vConexao, pSql,
        [&](TQueryBdeDbExpress &q) {
            ColunasDao::Liga(q, TObjetoConst(pNfsaidc), g_colunasNfsaidc);
            q.ParamByName(u"CODEMPRESA"_s).AsString(pNfsaidc.Filial->Codempresa);
            q.ParamByName(u"CODCLIENTE"_s)
                .AsString(pNfsaidc.Cliente ? pNfsaidc.Cliente->Codcliente : QString());
            q.ParamByName(u"CODVENDEDOR"_s)
                .AsString(pNfsaidc.Vendedor ? pNfsaidc.Vendedor->Codvendedor : QString());
        },
        pOperacao, g_classeNfsaidcDao);
}

bool TNfsaidcDao::FInsere(const TNfsaidc &pNfsaidc) const
{
    static const QString sql = [] {
        TColunasDao todas{{u"CODEMPRESA"_s, QString()},
                          {u"CODCLIENTE"_s, QString()},
                          {u"CODVENDEDOR"_s, QString()}};
        todas.insert(todas.end(), g_colunasNfsaidc.begin(), g_colunasNfsaidc.end());
        return ColunasDao::SqlInsert(u"NFSAIDC"_s, todas);
    }();
    return grava(sql, pNfsaidc, TOperacaoDao::Insercao);
}

bool TNfsaidcDao::FInsereColecao(const TColNfsaidc &pNfsaidc) const
{
    for (const TNfsaidc &nota : pNfsaidc)
        if (!FInsere(nota))
            return false;
    return true;
}

bool TNfsaidcDao::FUpdate(const TNfsaidc &pNfsaidc) const
{
    static const QString sql = [] {
        TColunasDao todas{{u"CODCLIENTE"_s, QString()}, {u"CODVENDEDOR"_s, QString()}};
        todas.insert(todas.end(), g_colunasNfsaidc.begin(), g_colunasNfsaidc.end());
        return ColunasDao::SqlUpdate(u"NFSAIDC"_s, todas, {u"NUMNF"_s, u"SERIE"_s})
               + u" WHERE CODEMPRESA = :CODEMPRESA AND NUMNF = :NUMNF AND SERIE = :SERIE"_s;
    }();
    return grava(sql, pNfsaidc, TOperacaoDao::Atualizacao);
}

bool TNfsaidcDao::FUpdateColecao(const TColNfsaidc &pNfsaidc) const
{
    for (const TNfsaidc &nota : pNfsaidc)
        if (!FUpdate(nota))
            return false;
    return true;
}

bool TNfsaidcDao::FDeleta(const QString &pCodempresa, const QString &pNumnf,
                          const QString &pSerie) const
{
    const TCondicao chave = chaveNfsaidc(pCodempresa, pNumnf, serieGravadaNfsaidc(pSerie));
    return ColunasDao::Executa(
        vConexao, u"DELETE FROM NFSAIDC "_s + chave.LinhaWhere(),
        [&](TQueryBdeDbExpress &q) { chave.Aplica(q); }, TOperacaoDao::Exclusao,
        g_classeNfsaidcDao);
}

bool TNfsaidcDao::updateNumOrdCTB(const QString &pCodEmpresa, const QString &pNumNF,
                                  const QString &pSerie, const QString &pNumOrdCTB) const
{
    return ColunasDao::Executa(
        vConexao,
        u"UPDATE NFSAIDC SET NFSAIDC.NUMORDCTB = :PNUMORDCTB WHERE NFSAIDC.CODEMPRESA = "
        ":PCODEMPRESA AND NFSAIDC.NUMNF = :PNUMNF AND NFSAIDC.SERIE = :PSERIE"_s,
        [&](TQueryBdeDbExpress &q) {
            q.ParamByName(u"PNUMORDCTB"_s).AsString(pNumOrdCTB);
            q.ParamByName(u"PCODEMPRESA"_s).AsString(pCodEmpresa);
            q.ParamByName(u"PNUMNF"_s).AsString(pNumNF);
            q.ParamByName(u"PSERIE"_s).AsString(serieGravadaNfsaidc(pSerie));
        },
        TOperacaoDao::Atualizacao, g_classeNfsaidcDao);
}

bool TNfsaidcDao::AtualizaFlagExclusaoPISCOFINS(const QString &pCodEmp, const QString &pNumNf,
                                                const QString &pSerie, int pFlag) const
{
    if (pCodEmp.trimmed().isEmpty() || pNumNf.trimmed().isEmpty() || pSerie.trimmed().isEmpty())
        return false;
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"UPDATE NFSAIDC SET FLAGEXCLUIUICMSPISCOFINS = :FLAG WHERE "
                "CODEMPRESA = :CODEMPRESA AND NUMNF = :NUMNF AND SERIE = :SERIE"_s);
        qry.ParamByName(u"FLAG"_s).AsInteger(pFlag);
        chaveNfsaidc(pCodEmp, pNumNf, pSerie).Aplica(qry);
        qry.ExecSql();
        return qry.RowsAffected() > 0;
    } catch (const std::exception &e) {
        relancaComMotivo(u"Houve um erro ao atualizar o flag de PIS/COFINS na tabela NFSAIDC."_s, e);
    }
}

QString TNfsaidcDao::RetornaNovoNumNFe(const QString &pCodEmpresa, bool pGen) const
{
    int numero = 0;
    if (pGen) {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT GEN_ID(G_NUMNF, 1) AS NUMNF FROM RDB$DATABASE"_s);
        qry.Open();
        numero = qry.FieldByName(u"NUMNF"_s).AsInteger();
    } else {
        // Taken and stored in one statement: a second workstation waits on the branch's row
        // and then takes the next number. A row made by another workstation at the same moment,
        // or its update conflict, only means trying again.
        for (int tentativa = 1;; ++tentativa) {
            try {
                TQueryBdeDbExpress qry(vConexao);
                qry.SQL(u"UPDATE NUMERNF SET NUMNF = COALESCE(NUMNF, 0) + 1 WHERE "
                        "CODEMPRESA = :CODEMPRESA RETURNING NUMNF"_s);
                qry.ParamByName(u"CODEMPRESA"_s).AsString(pCodEmpresa);
                qry.Open();
                if (!qry.Eof() && !qry.FieldByName(u"NUMNF"_s).IsNull()) {
                    numero = qry.FieldByName(u"NUMNF"_s).AsInteger();
                    break;
                }
                qry.Close();
                qry.SQL(u"INSERT INTO NUMERNF (CODEMPRESA, NUMNF) VALUES (:CODEMPRESA, 1)"_s);
                qry.ParamByName(u"CODEMPRESA"_s).AsString(pCodEmpresa);
                qry.ExecSql();
                numero = 1;
                break;
            } catch (const EBancoDados &e) {
                if (!(e.ConflitoDeAtualizacao() || e.ViolacaoDeChave())
                    || tentativa == g_tentativasNumernf)
                    throw;
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        }
    }
    return numero > 0 ? QString::number(numero).rightJustified(8, u'0') : u"00000001"_s;
}

int TNfsaidcDao::RetornaUltimoNumNFEmitido(const QString &pCodEmpresa, const QString &pSerie) const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT MAX(NUMNF) AS NUMNF FROM NFSAIDC WHERE CODEMPRESA = :PCODEMPRESA AND "
            "SERIE = :PSERIE"_s);
    qry.ParamByName(u"PCODEMPRESA"_s).AsString(pCodEmpresa);
    qry.ParamByName(u"PSERIE"_s).AsString(serieGravadaNfsaidc(pSerie));
    qry.Open();
    bool ok = false;
    const int numero = qry.FieldByName(u"NUMNF"_s).AsString().trimmed().toInt(&ok);
    return ok ? numero : 0;
}

bool TNfsaidcDao::existeNota(const QString &pCodEmpresa, const QString &pCodPedido,
                             const QString &pTipoPedido, QString &pNotaSerie) const
{
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT NUMNF, SERIE FROM NFSAIDC WHERE CODPEDIDO = :CODPEDIDO"
                " AND TIPOPEDIDO = :TIPOPEDIDO AND CODEMPRESA = :CODEMPRESA"
                " AND COALESCE(CANCELADO, 'N') <> 'S'"_s);
        qry.ParamByName(u"CODPEDIDO"_s).AsString(pCodPedido);
        qry.ParamByName(u"TIPOPEDIDO"_s).AsString(pTipoPedido);
        qry.ParamByName(u"CODEMPRESA"_s).AsString(pCodEmpresa);
        qry.Open();
        if (qry.Eof())
            return false;
        pNotaSerie = qry.FieldByName(u"NUMNF"_s).AsString() + u", Série: "_s
                     + qry.FieldByName(u"SERIE"_s).AsString();
        return true;
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"Não foi possível verificar se existe uma Nota Fiscal autorizada "
                             "vinculada a esse pedido.\rMotivo: "_s
                                 + mensagemDe(e),
                             e);
    }
}

bool TNfsaidcDao::RetornaNumeroSerieDaNota(const QString &pCodEmpresa, const QString &pTipoPedido,
                                           const QString &pCodPedido, QString &pNumNF,
                                           QString &pSerie) const
{
    if (pCodEmpresa.trimmed().isEmpty() || pTipoPedido.trimmed().isEmpty()
        || pCodPedido.trimmed().isEmpty())
        return false;
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT NFSAIDC.NUMNF, NFSAIDC.SERIE FROM NFSAIDC WHERE"
                " NFSAIDC.CODEMPRESA = :CODEMPRESA AND NFSAIDC.TIPOPEDIDO = :TIPOPEDIDO"
                " AND NFSAIDC.CODPEDIDO = :CODPEDIDO"_s);
        qry.ParamByName(u"CODEMPRESA"_s).AsString(pCodEmpresa.trimmed());
        qry.ParamByName(u"TIPOPEDIDO"_s).AsString(pTipoPedido.trimmed());
        qry.ParamByName(u"CODPEDIDO"_s).AsString(pCodPedido.trimmed());
        qry.Open();
        if (qry.Eof())
            return false;
        pNumNF = qry.FieldByName(u"NUMNF"_s).AsString();
        pSerie = qry.FieldByName(u"SERIE"_s).AsString();
        return true;
    } catch (const std::exception &e) {
        relancaComMotivo(u"Houve um erro ao retornar o número da nota."_s, e);
    }
}

bool TNfsaidcDao::NotaRemessaDisponivel(const QString &pCodEmpresa, const QString &pCodCliente,
                                        const QString &pNumNf, const QString &pSerie) const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT NUMNF FROM NFSAIDC WHERE CODEMPRESA = :CODEMPRESA"
            " AND CODCLIENTE = :CODCLIENTE AND NUMNOTAREMESSAPRODUTO = :NUMNF"
            " AND SERIENFREMESSAPRODUTO = :SERIE"_s);
    qry.ParamByName(u"CODEMPRESA"_s).AsString(pCodEmpresa);
    qry.ParamByName(u"CODCLIENTE"_s).AsString(pCodCliente);
    qry.ParamByName(u"NUMNF"_s).AsString(pNumNf);
    qry.ParamByName(u"SERIE"_s).AsString(serieGravadaNfsaidc(pSerie));
    qry.Open();
    return qry.Eof();
}

bool TNfsaidcDao::RetornaNumNotaSaldoCredor(const QString &pCodempresa, const QString &pNumnf,
                                            const QString &pCodCliente,
                                            const QString &pSerie) const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT NUMNF FROM NFSAIDC WHERE CODEMPRESA = :CODEMPRESA AND NUMNF = :NUMNF"
            " AND CODCLIENTE = :CODCLIENTE AND SERIE = :SERIE AND TIPOSALDOCREDOR = 1"_s);
    qry.ParamByName(u"CODEMPRESA"_s).AsString(pCodempresa);
    qry.ParamByName(u"NUMNF"_s).AsString(pNumnf);
    qry.ParamByName(u"CODCLIENTE"_s).AsString(pCodCliente);
    qry.ParamByName(u"SERIE"_s).AsString(pSerie);
    qry.Open();
    return !qry.Eof();
}

bool TNfsaidcDao::origemDevolucao(const QString &pColuna, const QString &pCodCliente,
                                  const QString &pCodEmpresa, const QString &pDocumento,
                                  const QString &pSerie) const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT NFSAIDC.NUMNF FROM NFSAIDC INNER JOIN CDOPERC ON CDOPERC.CODOPER ="
            " NFSAIDC.CODOPER WHERE NFSAIDC.CANCELADO <> 'S' AND CDOPERC.%1 = 'S'"
            " AND NFSAIDC.CODEMPRESA = :CODEMPRESA AND NFSAIDC.NUMNF = :NUMNF"
            " AND NFSAIDC.SERIE = :SERIE AND NFSAIDC.CODCLIENTE = :CODCLIENTE"_s.arg(pColuna));
    qry.ParamByName(u"CODEMPRESA"_s).AsString(pCodEmpresa);
    qry.ParamByName(u"NUMNF"_s).AsString(pDocumento.right(8));
    qry.ParamByName(u"SERIE"_s).AsString(serieGravadaNfsaidc(pSerie));
    qry.ParamByName(u"CODCLIENTE"_s).AsString(pCodCliente);
    qry.Open();
    return !qry.Eof();
}

bool TNfsaidcDao::DocumentoOrigemDevolucao(const QString &pCodCliente, const QString &pCodEmpresa,
                                           const QString &pDocumento, const QString &pSerie) const
{
    return origemDevolucao(u"DEVVENDA"_s, pCodCliente, pCodEmpresa, pDocumento, pSerie);
}

bool TNfsaidcDao::DocumentoOrigemDevolucaoCompra(const QString &pCodCliente,
                                                 const QString &pCodEmpresa,
                                                 const QString &pDocumento,
                                                 const QString &pSerie) const
{
    return origemDevolucao(u"DEVCMP"_s, pCodCliente, pCodEmpresa, pDocumento, pSerie);
}

TCondicao TNfsaidcDao::itensOrigem(const QString &pDocumento, const QString &pSerie,
                                   const QString &pCodProd, const QString &pCodGrade,
                                   const QString &pCodEmpresa, const QString &pCodCliente,
                                   bool pValidaCliente) const
{
    QString fragmento = u"FROM NFSAIDC INNER JOIN NFSAIDI ON NFSAIDI.CODEMPRESA = "
                        "NFSAIDC.CODEMPRESA AND NFSAIDI.NUMNF = NFSAIDC.NUMNF AND NFSAIDI.SERIE = "
                        "NFSAIDC.SERIE WHERE NFSAIDC.CANCELADO <> 'S' AND NFSAIDC.CODEMPRESA = "
                        ":CODEMPRESA AND NFSAIDC.NUMNF = :NUMNF AND NFSAIDC.SERIE = :SERIE AND "
                        "NFSAIDI.CODPROD = :CODPROD AND NFSAIDI.CODGRADE = :CODGRADE"_s;
    if (pValidaCliente)
        fragmento += u" AND NFSAIDC.CODCLIENTE = :CODCLIENTE"_s;
    TCondicao condicao(fragmento);
    condicao.Valor(u"CODEMPRESA"_s, pCodEmpresa)
        .Valor(u"NUMNF"_s, pDocumento)
        .Valor(u"SERIE"_s, serieGravadaNfsaidc(pSerie))
        .Valor(u"CODPROD"_s, pCodProd)
        .Valor(u"CODGRADE"_s, pCodGrade);
    if (pValidaCliente)
        condicao.Valor(u"CODCLIENTE"_s, pCodCliente);
    return condicao;
}

bool TNfsaidcDao::ExisteDocumento(const QString &pDocumento, const QString &pSerie,
                                  const QString &pCodProd, const QString &pCodGrade,
                                  const QString &pCodEmpresa, const QString &pCodCliente,
                                  bool pNaoValidaCliente, const QString &pTipoDocto) const
{
    const bool propria = pTipoDocto.trimmed() == u"NP"_s;
    const bool comProduto = !pCodProd.trimmed().isEmpty() && !pCodGrade.trimmed().isEmpty();
    QString sql = u"SELECT FIRST 1 NFSAIDC.NUMNF FROM NFSAIDC INNER JOIN NFSAIDI ON "
                  "NFSAIDI.CODEMPRESA = NFSAIDC.CODEMPRESA AND NFSAIDI.NUMNF = NFSAIDC.NUMNF AND "
                  "NFSAIDI.SERIE = NFSAIDC.SERIE"_s;
    if (propria)
        sql += u" INNER JOIN CDOPERC ON CDOPERC.CODOPER = NFSAIDC.CODOPER"_s;
    sql += u" WHERE NFSAIDC.CANCELADO <> 'S' AND NFSAIDC.CODEMPRESA = :CODEMPRESA AND "
           "NFSAIDC.NUMNF = :NUMNF AND NFSAIDC.SERIE = :SERIE"_s;
    if (comProduto)
        sql += u" AND NFSAIDI.CODPROD = :CODPROD AND NFSAIDI.CODGRADE = :CODGRADE"_s;
    if (propria)
        sql += u" AND CDOPERC.TPOPERACAO = 'A'"_s;
    if (!pNaoValidaCliente)
        sql += u" AND NFSAIDC.CODCLIENTE = :CODCLIENTE"_s;
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(sql);
    qry.ParamByName(u"CODEMPRESA"_s).AsString(pCodEmpresa);
    qry.ParamByName(u"NUMNF"_s).AsString(pDocumento);
    qry.ParamByName(u"SERIE"_s).AsString(serieGravadaNfsaidc(pSerie));
    if (comProduto) {
        qry.ParamByName(u"CODPROD"_s).AsString(pCodProd);
        qry.ParamByName(u"CODGRADE"_s).AsString(pCodGrade);
    }
    if (!pNaoValidaCliente)
        qry.ParamByName(u"CODCLIENTE"_s).AsString(pCodCliente);
    qry.Open();
    return !qry.Eof();
}

double TNfsaidcDao::QuantidadeNotaOrigem(const QString &pDocumento, const QString &pSerie,
                                         const QString &pCodProd, const QString &pCodGrade,
                                         const QString &pCodEmpresa, const QString &pCodCliente,
                                         bool pNaoValidaCliente, int pId_Item) const
{
    TCondicao condicao = itensOrigem(pDocumento, pSerie, pCodProd, pCodGrade, pCodEmpresa,
                                     pCodCliente, !pNaoValidaCliente);
    QString sql = u"SELECT SUM(NFSAIDI.QUANTIDADE) AS QUANTIDADE "_s + condicao.Fragmento();
    if (pId_Item > 0) {
        sql += u" AND NFSAIDI.ID_ITEM = :ID_ITEM"_s;
        condicao.Valor(u"ID_ITEM"_s, pId_Item);
    }
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(sql);
    condicao.Aplica(qry);
    qry.Open();
    const TFbCampo quantidade = qry.FieldByName(u"QUANTIDADE"_s);
    return quantidade.IsNull() ? 0.0 : quantidade.AsFloat();
}

bool TNfsaidcDao::ExisteProdutoNotaOrigem(const QString &pCodProd, const QString &pCodGrade,
                                          const QString &pCodCliente, const QString &pCodEmpresa,
                                          const QString &pDocumento, const QString &pSerie) const
{
    const TCondicao condicao =
        itensOrigem(pDocumento, pSerie, pCodProd, pCodGrade, pCodEmpresa, pCodCliente, true);
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT FIRST 1 NFSAIDI.NUMNF "_s + condicao.Fragmento());
    condicao.Aplica(qry);
    qry.Open();
    return !qry.Eof();
}

std::optional<TColDocumentoOrigem>
TNfsaidcDao::FRetornaColecaoDevolucao(const TCondicao &vfCondicao) const
{
    QString sql =
        u"SELECT CASE WHEN NFSAIDC.MODELO = '65' THEN 'NC' WHEN COALESCE(NFSAIDC.MODELO, '') IN "
        "('', '55') THEN (CASE WHEN CDOPERC.TPOPERACAO = 'A' THEN 'NP' ELSE 'NF' END) ELSE 'NF' "
        "END AS TIPO, CLIENTE.CODCLIENTE, CLIENTE.NOME AS NOMECLIENTE, NFSAIDC.TIPOPEDIDO, "
        "NFSAIDC.CODPEDIDO, NFSAIDC.SERIE AS COMPLDOCFISCAL, NFSAIDC.NUMNF AS DOCUMENTO, "
        "NFSAIDC.DT_EMISSAO AS DATA, SUM(NFSAIDI.QUANTIDADE) - COALESCE(SUM(PEDIDOIDEVOLUCAO."
        "QUANTIDADE), 0) AS SALDO\n"
        "FROM NFSAIDC LEFT JOIN CLIENTE ON CLIENTE.CODCLIENTE = NFSAIDC.CODCLIENTE\n"
        "INNER JOIN NFSAIDI ON NFSAIDI.CODEMPRESA = NFSAIDC.CODEMPRESA AND NFSAIDI.SERIE = "
        "NFSAIDC.SERIE AND NFSAIDI.NUMNF = NFSAIDC.NUMNF\n"
        "INNER JOIN CDOPERC ON CDOPERC.CODOPER = NFSAIDC.CODOPER\n"
        "LEFT JOIN PEDIDOIDEVOLUCAO ON PEDIDOIDEVOLUCAO.CODEMPRESA = NFSAIDI.CODEMPRESA AND "
        "PEDIDOIDEVOLUCAO.DOCTOORIGEM = NFSAIDI.NUMNF AND PEDIDOIDEVOLUCAO.COMPDOCTOORIGEM = "
        "NFSAIDI.SERIE AND PEDIDOIDEVOLUCAO.CODPROD = NFSAIDI.CODPROD AND "
        "PEDIDOIDEVOLUCAO.CODGRADE = NFSAIDI.CODGRADE AND PEDIDOIDEVOLUCAO.ID_ITEMORIGEM = "
        "NFSAIDI.ID_ITEM\n"
        "INNER JOIN PEDIDOC ON PEDIDOC.CODEMPRESA = NFSAIDC.CODEMPRESA AND PEDIDOC.CODPEDIDO = "
        "NFSAIDC.CODPEDIDO AND PEDIDOC.TIPOPEDIDO = NFSAIDC.TIPOPEDIDO"_s;
    if (!vfCondicao.Vazia())
        sql += u'\n' + vfCondicao.Fragmento();
    TColDocumentoOrigem lista;
    bool algumaLinha = false;
    ColunasDao::percorre(
        vConexao, sql, [&](TQueryBdeDbExpress &q) { vfCondicao.Aplica(q); },
        [&](const TQueryBdeDbExpress &q) {
            algumaLinha = true;
            const TFbCampo saldo = q.FieldByName(u"SALDO"_s);
            if (saldo.IsNull() || saldo.AsFloat() <= 0.0)
                return;
            const QString tipo = q.FieldByName(u"TIPO"_s).AsString().trimmed();
            auto doc = std::make_shared<TDocumentoOrigem>();
            doc->Tipo = q.FieldByName(u"TIPOPEDIDO"_s).AsString().left(2);
            doc->TipoDocto = tipo == u"NC"_s   ? u"NFC-E"_s
                             : tipo == u"NP"_s ? u"Nota Fiscal Própria"_s
                                               : u"Nota Fiscal"_s;
            doc->Documento = q.FieldByName(u"CODPEDIDO"_s).AsString();
            doc->Data = q.FieldByName(u"DATA"_s).AsDateTime();
            doc->CodCliente = q.FieldByName(u"CODCLIENTE"_s).AsString();
            doc->NomeCliente = q.FieldByName(u"NOMECLIENTE"_s).AsString();
            doc->NumeroNf = q.FieldByName(u"DOCUMENTO"_s).AsString();
            doc->Serie = UClassFuncoes::TFuncoes::RetornaSerieConvertida(
                q.FieldByName(u"COMPLDOCFISCAL"_s).AsString(), false, false);
            doc->TipoDocumentoECF = tipo == u"NC"_s ? tdNFCe : tdNenhum;
            lista.Adiciona(doc);
        });
    if (!algumaLinha)
        return std::nullopt;
    return lista;
}

int TNfsaidcDao::RetornaQtdeNotasTransfEntrada(const QString &pCodempresa,
                                               const QString &pCnpj) const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT COUNT(*) AS TOTALNOTAS FROM NFSAIDC INNER JOIN CDOPERC ON CDOPERC.CODOPER = "
            "NFSAIDC.CODOPER INNER JOIN CLIENTE ON CLIENTE.CODCLIENTE = NFSAIDC.CODCLIENTE "
            "WHERE COALESCE(NFSAIDC.CANCELADO, 'N') = 'N' AND NFSAIDC.TIPOPEDIDO = '51' AND "
            "NFSAIDC.CODEMPRESA <> :CODEMPRESA AND CLIENTE.CGCCPF = :CNPJ AND "
            "(NFSAIDC.NFTRANSF IS NULL OR NFSAIDC.NFTRANSF <> 'S') AND "
            "CDOPERC.TRANSFENTREFILIAIS = 1 AND (EXISTS (SELECT 1 FROM COMPLNF WHERE "
            "COMPLNF.CODEMPRESA = NFSAIDC.CODEMPRESA AND COMPLNF.NUMNF = NFSAIDC.NUMNF AND "
            "COMPLNF.SERIE = NFSAIDC.SERIE AND COMPLNF.XMLNAOASSINADO IS NOT NULL AND "
            "CHAR_LENGTH(COMPLNF.XMLNAOASSINADO) > 0) OR EXISTS (SELECT 1 FROM COMPLNFE WHERE "
            "COMPLNFE.CODEMPRESA = NFSAIDC.CODEMPRESA AND COMPLNFE.NUMNF = NFSAIDC.NUMNF AND "
            "COMPLNFE.SERIE = NFSAIDC.SERIE AND COMPLNFE.NFEASSINADAXML IS NOT NULL AND "
            "CHAR_LENGTH(COMPLNFE.NFEASSINADAXML) > 0))"_s);
    qry.ParamByName(u"CODEMPRESA"_s).AsString(pCodempresa);
    qry.ParamByName(u"CNPJ"_s).AsString(pCnpj);
    qry.Open();
    return qry.FieldByName(u"TOTALNOTAS"_s).AsInteger();
}

std::optional<TColNfsaidc> TNfsaidcDao::RetornaColNFVendaEntregaFutura(
    const QString &pTipoNF, const QString &pDataIni, const QString &pDataFim,
    const QString &pCodEmpresa, const QString &pCodCliente, const QString &pCodOper,
    bool pApenasComSaldo, bool pBuscaItens) const
{
    QString fragmento =
        u"SELECT DISTINCT NFSAIDC.CODEMPRESA, NFSAIDC.CODCLIENTE, NFSAIDC.NUMNF, NFSAIDC.SERIE, "
        "NFSAIDC.CODPEDIDO, NFSAIDC.TIPOPEDIDO, NFSAIDC.DT_EMISSAO, NFSAIDC.CODOPER FROM NFSAIDC\n"
        "INNER JOIN NFSAIDI ON NFSAIDI.CODEMPRESA = NFSAIDC.CODEMPRESA AND NFSAIDI.NUMNF = "
        "NFSAIDC.NUMNF AND NFSAIDI.SERIE = NFSAIDC.SERIE"_s;
    if (pApenasComSaldo)
        fragmento +=
            u" AND NFSAIDI.QUANTIDADE - COALESCE((SELECT SUM(R.QUANTIDADE) FROM "
            "PEDIDOIRELACIONADO R WHERE R.CODEMPRESA = NFSAIDI.CODEMPRESA AND R.DOCTOORIGEM = "
            "NFSAIDI.NUMNF AND R.COMPDOCTOORIGEM = NFSAIDI.SERIE AND R.CODPROD = NFSAIDI.CODPROD "
            "AND R.CODGRADE = NFSAIDI.CODGRADE), 0) > 0"_s;
    fragmento += u"\nINNER JOIN PEDIDOC ON PEDIDOC.CODEMPRESA = NFSAIDC.CODEMPRESA AND "
                 "PEDIDOC.TIPOPEDIDO = NFSAIDC.TIPOPEDIDO AND PEDIDOC.CODPEDIDO = "
                 "NFSAIDC.CODPEDIDO\n"
                 "INNER JOIN CDOPERC ON CDOPERC.CODOPER = NFSAIDC.CODOPER\n"
                 "WHERE NFSAIDC.CANCELADO <> 'S' AND PEDIDOC.FATURADO = 'S' AND "
                 "CDOPERC.FATURAMENTOENTREGAFUTURA = :MODO"_s;
    TCondicao condicao;
    QList<std::pair<QString, QVariant>> valores{{u"MODO"_s, pTipoNF.trimmed()}};
    if (!pDataIni.trimmed().isEmpty() && !pDataFim.trimmed().isEmpty()) {
        fragmento += u" AND NFSAIDC.DT_EMISSAO BETWEEN :DATAINI AND :DATAFIM"_s;
        valores.append({u"DATAINI"_s, QDate::fromString(pDataIni.trimmed(), u"dd/MM/yyyy"_s)});
        valores.append({u"DATAFIM"_s, QDate::fromString(pDataFim.trimmed(), u"dd/MM/yyyy"_s)});
    }
    QString empresas;
    if (!pCodEmpresa.trimmed().isEmpty()) {
        empresas = condicao.ValoresDaLista(pCodEmpresa, u"EMPRESA"_s);
        fragmento += empresas.isEmpty() ? u" AND 1 = 0"_s
                                        : u" AND NFSAIDC.CODEMPRESA IN (%1)"_s.arg(empresas);
    }
    if (!pCodCliente.trimmed().isEmpty()) {
        fragmento += u" AND NFSAIDC.CODCLIENTE = :CODCLIENTE"_s;
        valores.append({u"CODCLIENTE"_s, pCodCliente});
    }
    if (!pCodOper.trimmed().isEmpty()) {
        fragmento += u" AND NFSAIDC.CODOPER = :CODOPER"_s;
        valores.append({u"CODOPER"_s, pCodOper});
    }
    TCondicao completa(fragmento);
    for (const auto &[nome, valor] : condicao.Valores())
        completa.Valor(nome, valor);
    for (const auto &[nome, valor] : valores)
        completa.Valor(nome, valor);

    TColNfsaidc lista;
    TRefsNfsaidc refs(vConexao);
    ColunasDao::percorre(
        vConexao, fragmento, [&](TQueryBdeDbExpress &q) { completa.Aplica(q); },
        [&](const TQueryBdeDbExpress &q) {
            TNfsaidc nota;
            const QString empresa = q.FieldByName(u"CODEMPRESA"_s).AsString();
            if (!empresa.isEmpty())
                nota.Filial = refs.filial(empresa);
            const QString cliente = q.FieldByName(u"CODCLIENTE"_s).AsString();
            if (!cliente.isEmpty())
                nota.Cliente = refs.cliente(cliente);
            nota.Numnf = q.FieldByName(u"NUMNF"_s).AsString();
            nota.Serie = q.FieldByName(u"SERIE"_s).AsString();
            nota.Codpedido = q.FieldByName(u"CODPEDIDO"_s).AsString();
            nota.Tipopedido = q.FieldByName(u"TIPOPEDIDO"_s).AsString();
            nota.Dt_emissao = q.FieldByName(u"DT_EMISSAO"_s).AsDateTime();
            nota.Codoper = q.FieldByName(u"CODOPER"_s).AsString();
            lista.append(nota);
        });
    if (lista.isEmpty())
        return std::nullopt;
    if (pBuscaItens) {
        const TNfsaidiDao itens(vConexao);
        for (TNfsaidc &nota : lista)
            nota.Itens = itens.FRetornaColecao(nota).value_or(TColNfsaidi());
    }
    return lista;
}

QString TNfsaidcDao::RetornaNFSubstituida(const QString &pCodEmpresa, const QString &pNumNf,
                                          const QString &pSerie) const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT * FROM COMPLNFE WHERE CODEMPRESA = :CODEMPRESA AND NUMNF = :NUMNF AND "
            "SERIE = :SERIE"_s);
    qry.ParamByName(u"CODEMPRESA"_s).AsString(pCodEmpresa);
    qry.ParamByName(u"NUMNF"_s).AsString(pNumNf);
    qry.ParamByName(u"SERIE"_s).AsString(pSerie);
    qry.Open();
    if (qry.Eof())
        return {};
    const std::optional<TFbCampo> marca = qry.FindField(u"NFSUBSTITUIDASVC"_s);
    if (!marca || marca->IsNull() || marca->AsInteger() != 1)
        return {};
    const QString numnf = qry.FieldByName(u"NUMNF"_s).AsString();
    const QString serie = qry.FieldByName(u"SERIE"_s).AsString();

    TQueryBdeDbExpress sub(vConexao);
    sub.SQL(u"SELECT NUMNF, SERIE FROM NFSAIDC WHERE CODEMPRESA = :CODEMPRESA AND "
            "NUMNFSUBSTITUIDA = :NUMNF AND SERIENFSUBSTITUIDA = :SERIE"_s);
    sub.ParamByName(u"CODEMPRESA"_s).AsString(pCodEmpresa);
    sub.ParamByName(u"NUMNF"_s).AsString(numnf);
    sub.ParamByName(u"SERIE"_s).AsString(serie);
    sub.Open();
    if (sub.Eof())
        return {};
    return sub.FieldByName(u"NUMNF"_s).AsString() + u"-"_s + sub.FieldByName(u"SERIE"_s).AsString();
}

std::optional<TColNfsaidc> TNfsaidcDao::RetornaColecaoSubistituida(const TCondicao &VfCondicao,
                                                                   bool pBuscaItens,
                                                                   bool /*pDistinct*/) const
{
    // Numbers repeat across branches: the substituting invoice is looked for in the same one.
    QString sql = u"SELECT DISTINCT (SELECT S.CODPEDIDO FROM NFSAIDC S WHERE S.CODEMPRESA = "
                  "NFSAIDC.CODEMPRESA AND S.NUMNFSUBSTITUIDA = NFSAIDC.NUMNF AND "
                  "S.SERIENFSUBSTITUIDA = NFSAIDC.SERIE) AS CODPEDIDO_SUBSTITUTA, (SELECT "
                  "S.TIPOPEDIDO FROM NFSAIDC S WHERE S.CODEMPRESA = NFSAIDC.CODEMPRESA AND "
                  "S.NUMNFSUBSTITUIDA = NFSAIDC.NUMNF AND S.SERIENFSUBSTITUIDA = NFSAIDC.SERIE) "
                  "AS TIPOPEDIDO_SUBSTITUTA, NFSAIDC.* FROM NFSAIDC"_s;
    if (!VfCondicao.Vazia())
        sql += u'\n' + VfCondicao.Fragmento();
    QList<std::pair<QString, QString>> substitutas;
    TColNfsaidc lista;
    TRefsNfsaidc refs(vConexao);
    ColunasDao::percorre(
        vConexao, sql, [&](TQueryBdeDbExpress &q) { VfCondicao.Aplica(q); },
        [&](const TQueryBdeDbExpress &q) {
            TNfsaidc nota = ColunasDao::LeModelo<TNfsaidc>(q, g_colunasNfsaidc);
            const QString empresa = q.FieldByName(u"CODEMPRESA"_s).AsString();
            if (!empresa.isEmpty())
                nota.Filial = refs.filial(empresa);
            const QString cliente = q.FieldByName(u"CODCLIENTE"_s).AsString();
            if (!cliente.isEmpty())
                nota.Cliente = refs.cliente(cliente);
            const QString vendedor = q.FieldByName(u"CODVENDEDOR"_s).AsString();
            if (!vendedor.isEmpty())
                nota.Vendedor = refs.vendedor(vendedor);
            const TFbCampo codigo = q.FieldByName(u"CODPEDIDO_SUBSTITUTA"_s);
            const TFbCampo tipo = q.FieldByName(u"TIPOPEDIDO_SUBSTITUTA"_s);
            substitutas.append({codigo.IsNull() ? QString() : codigo.AsString(),
                                tipo.IsNull() ? QString() : tipo.AsString()});
            lista.append(nota);
        });
    if (lista.isEmpty())
        return std::nullopt;
    // The items are those of the invoice itself, found by its own order type.
    const TNfsaidiDao itens(vConexao);
    for (qsizetype i = 0; i < lista.size(); ++i) {
        TNfsaidc &nota = lista[i];
        if (pBuscaItens)
            nota.Itens = itens.FRetornaColecao(nota).value_or(TColNfsaidi());
        nota.Codpedido = substitutas.at(i).first;
        nota.Tipopedido = substitutas.at(i).second;
    }
    return lista;
}
