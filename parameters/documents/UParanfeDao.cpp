#include "parameters/documents/UParanfeDao.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/log/TLogArquivoBase.h"
#include "platform/EBase.h"

using namespace Qt::StringLiterals;

namespace {

const TColunasDao g_colunasParanfe = {
    {u"CODEMPRESA"_s, u"Codempresa"_s, TTipoColuna::Texto},
    {u"VERSAOLAYOUT"_s, u"Versaolayout"_s, TTipoColuna::Texto},
    {u"VERSAOAPL"_s, u"Versaoapl"_s, TTipoColuna::Texto},
    {u"DIRETORIOXSD"_s, u"Diretorioxsd"_s, TTipoColuna::Texto},
    {u"DIRETORIOXML"_s, u"Diretorioxml"_s, TTipoColuna::Texto},
    {u"PORTALFISCAL"_s, u"Portalfiscal"_s, TTipoColuna::Texto},
    {u"TIPOAMBIENTE"_s, u"Tipoambiente"_s, TTipoColuna::Texto},
    {u"UFWS"_s, u"Ufws"_s, TTipoColuna::Texto},
    {u"VERSAOCABECXML"_s, u"Versaocabecxml"_s, TTipoColuna::Texto},
    {u"VERSAODADOSCABECXML"_s, u"Versaodadoscabecxml"_s, TTipoColuna::Texto},
    {u"VERSAOCANCXML"_s, u"Versaocancxml"_s, TTipoColuna::Texto},
    {u"ARQUIVOLOGOTIPO"_s, u"Arquivologotipo"_s, TTipoColuna::Texto},
    {u"VERSAOENVILOTEXML"_s, u"Versaoenvilotexml"_s, TTipoColuna::Texto},
    {u"VERSAOPROCLOTEXML"_s, u"Versaoproclotexml"_s, TTipoColuna::Texto},
    {u"VERSAOCONSSITXML"_s, u"Versaoconssitxml"_s, TTipoColuna::Texto},
    {u"VERSAOINUTXML"_s, u"Versaoinutxml"_s, TTipoColuna::Texto},
    {u"IMPDANFEDIRETO"_s, u"Impdanfedireto"_s, TTipoColuna::Texto},
    {u"ENVIOPDF"_s, u"Enviopdf"_s, TTipoColuna::Texto},
    {u"IMPHORASAIDA"_s, u"Imphorasaida"_s, TTipoColuna::Texto},
    {u"DESCPADRAOESPECIE"_s, u"Descpadraoespecie"_s, TTipoColuna::Texto},
    {u"DESCPADRAOMARCA"_s, u"Descpadraomarca"_s, TTipoColuna::Texto},
    {u"IMPDESCPRODGRADECOMPL"_s, u"Impdescprodgradecompl"_s, TTipoColuna::Texto},
    {u"EXIBIRSENHACERTIFICADO"_s, u"Exibirsenhacertificado"_s, TTipoColuna::Texto},
    {u"CONSULTARNFE"_s, u"Consultarnfe"_s, TTipoColuna::Texto},
    {u"DANFEPAISAGEM"_s, u"Danfepaisagem"_s, TTipoColuna::Texto},
    {u"VERSAOPROCDISTXML"_s, u"Versaoprocdistxml"_s, TTipoColuna::Texto},
    {u"IMPREFERENCIA"_s, u"Impreferencia"_s, TTipoColuna::Texto},
    {u"CONTINGENCIA"_s, u"Contingencia"_s, TTipoColuna::Texto},
    {u"VERSAOCONTIGXML"_s, u"Versaocontigxml"_s, TTipoColuna::Texto},
    {u"NFSERVFORMCONT"_s, u"Nfservformcont"_s, TTipoColuna::Texto},
    {u"CODREGTRIBUT"_s, u"Codregtribut"_s, TTipoColuna::Texto},
    {u"PERMCREDITO"_s, u"Permcredito"_s, TTipoColuna::Texto},
    {u"ALIQCREDITO"_s, u"Aliqcredito"_s, TTipoColuna::Real},
    {u"TRIBUTISSQN"_s, u"Tributissqn"_s, TTipoColuna::Texto},
    {u"GERARVENCPDV"_s, u"Gerarvencpdv"_s, TTipoColuna::Texto},
    {u"URLWSDIVIRIVAZERIRI"_s, u"Urlwskovinformatica"_s, TTipoColuna::Texto},
    {u"URLCONSDIVIRIVAZERIRI"_s, u"Urlconskovinformatica"_s, TTipoColuna::Texto},
    {u"CERTIFICADOA3"_s, u"Certificadoa3"_s, TTipoColuna::Texto},
    {u"SINCRONIZANFEKOV"_s, u"Sincronizanfekov"_s, TTipoColuna::Texto},
    {u"ORDENARITENSPOR"_s, u"Ordenaritenspor"_s, TTipoColuna::Texto},
    {u"CAMINHOCONSULTANFE"_s, u"Caminhoconsultanfe"_s, TTipoColuna::Texto},
    {u"IMPCSTCOMOCSOSNDANFE"_s, u"Impcstcomocsosndanfe"_s, TTipoColuna::Texto},
    {u"CAMPOLIVRE1"_s, u"Campolivre1"_s, TTipoColuna::Texto},
    {u"CAMPOLIVRE2"_s, u"Campolivre2"_s, TTipoColuna::Texto},
    {u"IMPDAVDANFE"_s, u"Impdavdanfe"_s, TTipoColuna::Texto},
    {u"IMPPEDDADOSADIC"_s, u"Imppeddadosadic"_s, TTipoColuna::Texto},
    {u"BUSCARDAVWS"_s, u"Buscardavws"_s, TTipoColuna::Texto},
    {u"EXPORTARCUPOMFISCALWS"_s, u"Exportarcupomfiscalws"_s, TTipoColuna::Texto},
    {u"NRODIASALERTACERT"_s, u"Nrodiasalertacert"_s, TTipoColuna::Inteiro},
    {u"DATALERTACERT"_s, u"Datalertacert"_s, TTipoColuna::DataHora},
    {u"LOG"_s, u"Log"_s, TTipoColuna::Texto},
    {u"USARREFFABRICANTE"_s, u"Usarreffabricante"_s, TTipoColuna::Texto},
    {u"LOGOTIPO"_s, u"Logotipo"_s, TTipoColuna::Binario},
    {u"GERARVENCECF"_s, u"Gerarvencecf"_s, TTipoColuna::Texto},
    {u"USARPEDIDOCOMPRA"_s, u"Usarpedidocompra"_s, TTipoColuna::Texto},
    {u"IMPDESCONTOITEM"_s, u"Impdescontoitem"_s, TTipoColuna::Texto},
    {u"USARREFGRADE"_s, u"Usarrefgrade"_s, TTipoColuna::Texto},
    {u"IMPDECIMAISIPI"_s, u"Impdecimaisipi"_s, TTipoColuna::Texto},
    {u"ATUALIZOUXSD"_s, u"Atualizouxsd"_s, TTipoColuna::Texto},
    {u"IMPVENDEDORDANFE"_s, u"Impvendedordanfe"_s, TTipoColuna::Texto},
    {u"IMPRIMEVENCIMENTOSDANFE"_s, u"Imprimevencimentosdanfe"_s, TTipoColuna::Texto},
    {u"IMDESCCODANP"_s, u"Imdesccodanp"_s, TTipoColuna::Texto},
    {u"IMREFFABRICANTE"_s, u"Imreffabricante"_s, TTipoColuna::Texto},
    {u"TERMOAGROTOXICO"_s, u"Termoagrotoxico"_s, TTipoColuna::Texto},
    {u"IMPORTAOBSDOPDV"_s, u"Importaobsdopdv"_s, TTipoColuna::Texto},
    {u"MOSTRARCODCLIENTEDANFE"_s, u"Mostrarcodclientedanfe"_s, TTipoColuna::Inteiro},
    {u"USAENVIOSINCRONO"_s, u"UsaEnvioSincrono"_s, TTipoColuna::Inteiro},
    {u"IMPRIMEPLACAKM"_s, u"ImprimePlacaKM"_s, TTipoColuna::Logico},
    {u"USARREFUNIDADE"_s, u"Usarrefunidade"_s, TTipoColuna::Inteiro},
    {u"IMPRIMETOTALITEMPAISAGEMDESC"_s, u"ImprimeTotalItemPaisagemDesc"_s, TTipoColuna::Inteiro,
     true},
    {u"IMPRIME_ENDERECO_ENTREGA"_s, u"Imprime_Endereco_Entrega"_s, TTipoColuna::Inteiro, true},
    {u"PNL_NF_PERMITE_PRE_ENTRADA"_s, u"Pnl_Nf_Permite_Pre_Entrada"_s, TTipoColuna::Inteiro, true},
    {u"PNL_NF_ATUALIZACAO_AUTOMATICA"_s, u"Pnl_Nf_Atualizacao_Automatica"_s, TTipoColuna::Inteiro,
     true},
    {u"PNL_NF_TIPODOC"_s, u"Pnl_Nf_Tipodoc"_s, TTipoColuna::Texto, true},
    {u"PNL_NF_CONTACXA"_s, u"Pnl_Nf_Contacxa"_s, TTipoColuna::Texto, true},
    {u"PNL_NF_ULTIMA_CONSULTA"_s, u"Pnl_Nf_Ultima_Consulta"_s, TTipoColuna::DataHora, true, false},
    {u"PNL_NF_CONSUMO_INDEVIDO"_s, u"Pnl_Nf_Consumo_Indevido"_s, TTipoColuna::Inteiro, true},
    {u"PNL_NF_OCULTA_NFS_CANCELADAS"_s, u"Pnl_Nf_Oculta_NFs_Canceladas"_s, TTipoColuna::Inteiro,
     true},
    {u"PNL_NF_ULTNSU_CONSUMOINDEVIDO"_s, u"Pnl_Nf_UltNSU_ConsumoIndevido"_s, TTipoColuna::Texto,
     true},
    {u"PNL_NF_CODOPER_ESTADUAL"_s, u"Pnl_Nf_CodOper_Estadual"_s, TTipoColuna::Texto, true},
    {u"PNL_NF_CODOPER_INTERESTADUAL"_s, u"Pnl_Nf_CodOper_InterEstadual"_s, TTipoColuna::Texto,
     true},
    {u"PNL_NF_OCULTA_NFS_TRANSPORTE"_s, u"Pnl_Nf_Oculta_NFs_Transporte"_s, TTipoColuna::Inteiro,
     true},
    {u"PNL_NF_ULTNSU_DISPONIVELSEFAZ"_s, u"Pnl_Nf_UltNSU_DisponivelSefaz"_s, TTipoColuna::Texto,
     true},
    {u"PNL_NF_OCULTA_NFS_DESCONHOPER"_s, u"Pnl_Nf_Oculta_NFs_DesconhOper"_s, TTipoColuna::Inteiro,
     true},
};

/// The panel's operations raise their text + CR + reason + CR + class.
template <class TAcao> auto comMensagem(const QString &pMensagem, TAcao pAcao)
{
    try {
        return pAcao();
    } catch (const std::exception &e) {
        const QString motivo = mensagemDe(e) + u'\r' + NomeClasse(typeid(e));
        lancaMantendoCodigos(pMensagem.isEmpty() ? motivo : pMensagem + u'\r' + motivo, e);
    }
}

} // namespace

TParanfeDao::TParanfeDao(TFbConexao &pConexao)
    : TDaoDaFilial(pConexao, u"PARANFE"_s, g_colunasParanfe, {u"CODEMPRESA"_s}, u"TParanfeDao"_s)
{}

TParanfe TParanfeDao::FRetorna(const QString &pCodempresa) const
{
    return TDaoDaFilial::FRetorna(pCodempresa).value_or(TParanfe());
}

bool TParanfeDao::updateContingencia(const QString &pCodempresa, bool pContingencia) const
{
    return ColunasDao::Executa(
        vConexao,
        u"UPDATE PARANFE SET CONTINGENCIA = :CONTINGENCIA WHERE CODEMPRESA = :CODEMPRESA"_s,
        [&](TQueryBdeDbExpress &q) {
            q.ParamByName(u"CONTINGENCIA"_s).AsString(pContingencia ? u"S"_s : u"N"_s);
            q.ParamByName(u"CODEMPRESA"_s).AsString(pCodempresa);
        },
        TOperacaoDao::Atualizacao, u"Contingencia"_s);
}

QDateTime TParanfeDao::RetornaUltimaAtualizacao(const QString &pCodempresa) const
{
    if (pCodempresa.trimmed().isEmpty())
        return {};
    return comMensagem(u"Houve um erro ao buscar data/hora da última consulta."_s, [&] {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT PNL_NF_ULTIMA_CONSULTA FROM PARANFE WHERE CODEMPRESA = :CODEMP"_s);
        qry.ParamByName(u"CODEMP"_s).AsString(pCodempresa);
        qry.Open();
        if (qry.Eof() || qry.Fields(0).IsNull())
            return QDateTime();
        return qry.Fields(0).AsDateTime();
    });
}

bool TParanfeDao::GravaDataHoraUltimaAtualizacao(const QString &pCodempresa) const
{
    if (pCodempresa.trimmed().isEmpty())
        return false;
    return comMensagem(u"Houve um erro ao gravar data/hora da última consulta."_s, [&] {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"UPDATE PARANFE SET PNL_NF_ULTIMA_CONSULTA = :DATAHORA "
                "WHERE CODEMPRESA = :CODEMPRESA"_s);
        const QDateTime agora = QDateTime::currentDateTime();
        qry.ParamByName(u"DATAHORA"_s)
            .AsDateTime(QDateTime(agora.date(), QTime(agora.time().hour(), agora.time().minute(),
                                                      agora.time().second())));
        qry.ParamByName(u"CODEMPRESA"_s).AsString(pCodempresa);
        qry.ExecSql();
        return qry.RowsAffected() > 0;
    });
}

bool TParanfeDao::AtualizaConsumoIndevido(const QString &pCodempresa, bool pConsumoIndevido,
                                          const QString &pUltimoNSU,
                                          const QString &pMaximoNSU) const
{
    if (pCodempresa.trimmed().isEmpty())
        return false;
    const bool comUltimo = !pUltimoNSU.trimmed().isEmpty();
    const bool comMaximo = !pMaximoNSU.trimmed().isEmpty() && pMaximoNSU != u"000000000000000"_s;
    return comMensagem(u"Houve um erro ao atualizar consumo indevido."_s, [&] {
        QString sql = u"UPDATE PARANFE SET PARANFE.PNL_NF_CONSUMO_INDEVIDO = :CONSUMO"_s;
        sql += comUltimo ? u", PARANFE.PNL_NF_ULTNSU_CONSUMOINDEVIDO = :ULTIMONSU"_s
                         : u", PARANFE.PNL_NF_ULTNSU_CONSUMOINDEVIDO = (SELECT MAX(D.NSU) FROM "
                           "NFE_DISTRIBUICAO_DFE D WHERE D.CODEMPRESA = :CODEMPRESA)"_s;
        if (comMaximo)
            sql += u", PARANFE.PNL_NF_ULTNSU_DISPONIVELSEFAZ = :MAXIMONSU"_s;
        sql += u" WHERE PARANFE.CODEMPRESA = :CODEMPRESA"_s;
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(sql);
        qry.ParamByName(u"CONSUMO"_s).AsInteger(pConsumoIndevido ? 1 : 0);
        if (comUltimo)
            qry.ParamByName(u"ULTIMONSU"_s).AsString(pUltimoNSU);
        if (comMaximo)
            qry.ParamByName(u"MAXIMONSU"_s).AsString(pMaximoNSU);
        qry.ParamByName(u"CODEMPRESA"_s).AsString(pCodempresa);
        qry.ExecSql();
        return qry.RowsAffected() > 0;
    });
}

bool TParanfeDao::VerificaConsumoIndevido(const QString &pCodempresa, QString &pUltimoNSU) const
{
    if (pCodempresa.trimmed().isEmpty())
        return false;
    return comMensagem(QString(), [&] {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT PNL_NF_CONSUMO_INDEVIDO, PNL_NF_ULTNSU_CONSUMOINDEVIDO FROM PARANFE "
                "WHERE CODEMPRESA = :CODEMPRESA"_s);
        qry.ParamByName(u"CODEMPRESA"_s).AsString(pCodempresa);
        qry.Open();
        if (qry.Eof() || qry.Fields(0).AsInteger() != 1
            || qry.Fields(1).AsString().trimmed().isEmpty())
            return false;
        pUltimoNSU = qry.Fields(1).AsString();
        return true;
    });
}
