#include "parameters/documents/UParanfseDao.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/log/TLogArquivoBase.h"

using namespace Qt::StringLiterals;

namespace {

const TColunasDao g_colunasParanfse = {
    {u"CODEMPRESA"_s, u"Codempresa"_s, TTipoColuna::Texto},
    {u"PORTALFISCAL"_s, u"Portalfiscal"_s, TTipoColuna::Texto},
    {u"LOGOTIPO"_s, u"Logotipo"_s, TTipoColuna::Binario},
    {u"DIRETORIOTEMP"_s, u"Diretoriotemp"_s, TTipoColuna::Texto},
    {u"ARQUIVOCERTIFICACAO"_s, u"Arquivocertificacao"_s, TTipoColuna::Texto},
    {u"EXIBIRJANELACERTIFICADO"_s, u"Exibirjanelacertificado"_s, TTipoColuna::Texto},
    {u"TIPOAMBIENTE"_s, u"Tipoambiente"_s, TTipoColuna::Texto},
    {u"URLWSHOMOLOGACAO"_s, u"Urlwshomologacao"_s, TTipoColuna::Texto},
    {u"URLWSPRODUCAO"_s, u"Urlwsproducao"_s, TTipoColuna::Texto},
    {u"SERIERPS"_s, u"Serierps"_s, TTipoColuna::Texto},
    {u"TIPORPS"_s, u"Tiporps"_s, TTipoColuna::Texto},
    {u"NATUREZAOPERACAO"_s, u"Naturezaoperacao"_s, TTipoColuna::Texto},
    {u"REGIMEESPECIALTRIBUTACAO"_s, u"Regimeespecialtributacao"_s, TTipoColuna::Texto},
    {u"OPTANTESIMPLES"_s, u"Optantesimples"_s, TTipoColuna::Texto},
    {u"INCENTIVADORCULTURAL"_s, u"Incentivadorcultural"_s, TTipoColuna::Texto},
    {u"XSD_SIGNATURE"_s, u"Xsd_signature"_s, TTipoColuna::Memo},
    {u"XSD_NFSE"_s, u"Xsd_nfse"_s, TTipoColuna::Memo},
    {u"RESTRINGECANCNFSE"_s, u"Restringecancnfse"_s, TTipoColuna::Texto},
    {u"CERTIFICADOA3"_s, u"Certificadoa3"_s, TTipoColuna::Texto},
    {u"PREFEITURA"_s, u"Prefeitura"_s, TTipoColuna::Inteiro},
    {u"DESCONSIDERARITEMSERVICONF"_s, u"Desconsideraritemserviconf"_s, TTipoColuna::Texto},
    {u"INTEGG2KA"_s, u"Integg2ka"_s, TTipoColuna::Texto},
    {u"TRIBUTMUNICIPIO"_s, u"Tributmunicipio"_s, TTipoColuna::Inteiro},
    {u"PADRAO"_s, u"Padrao"_s, TTipoColuna::Inteiro},
    {u"CAMINHOG2KA"_s, u"Caminhog2ka"_s, TTipoColuna::Texto},
    {u"DIRETORIOXML"_s, u"Diretorioxml"_s, TTipoColuna::Texto},
    {u"PERMITEALTERARISS"_s, u"Permitealterariss"_s, TTipoColuna::Texto},
    {u"UTILIZAOFFLINEG2KA"_s, u"Utilizaofflineg2ka"_s, TTipoColuna::Texto},
    {u"GERARCREDITOISS"_s, u"Gerarcreditoiss"_s, TTipoColuna::Texto},
    {u"ALIQCREDITOISSPF"_s, u"Aliqcreditoisspf"_s, TTipoColuna::Real},
    {u"ALIQCREDITOISSPJ"_s, u"Aliqcreditoisspj"_s, TTipoColuna::Real},
    {u"ALIQCREDITOISSSN"_s, u"Aliqcreditoisssn"_s, TTipoColuna::Real},
    {u"ALIQCREDITOISSCE"_s, u"Aliqcreditoissce"_s, TTipoColuna::Real},
    {u"ALIQCREDITOISSMEEPP"_s, u"Aliqcreditoissmeepp"_s, TTipoColuna::Real},
    {u"TIMEOUT"_s, u"TimeOut"_s, TTipoColuna::Inteiro, true, false},
    {u"CODIGOTRIBUTACAOMUNICIPIO"_s, u"CodigoTributacaoMunicipio"_s, TTipoColuna::Inteiro},
    {u"ENVIARPAGAMENTOCARTAO"_s, u"EnviarPagamentoCartao"_s, TTipoColuna::Inteiro},
    {u"USAARREDONDAMENTOABNT"_s, u"UsaArredondamentoABNT"_s, TTipoColuna::Logico, true},
    {u"USAMODOASSINCRONO"_s, u"Usamodoassincrono"_s, TTipoColuna::Texto, true},
    {u"ENVIACODIGOCNAE"_s, u"Enviacodigocnae"_s, TTipoColuna::Texto, true},
    {u"ALIQISSPREFEITURA"_s, u"AliqISSPrefeitura"_s, TTipoColuna::Inteiro, true},
    {u"USUARIOPREFEITURA"_s, u"UsuarioPrefeitura"_s, TTipoColuna::Texto, true},
    {u"SENHAPREFEITURA"_s, u"SenhaPrefeitura"_s, TTipoColuna::Texto, true, true,
     TSegredoColuna::Cifrado},
};

} // namespace

TParanfseDao::TParanfseDao(TFbConexao &pConexao)
    : TDaoDaFilial(pConexao, u"PARANFSE"_s, g_colunasParanfse, {u"CODEMPRESA"_s}, u"TParanfseDao"_s,
                   true)
{}

int TParanfseDao::RetornaIDPrefeitura(const QString &pCodempresa) const
{
    if (pCodempresa.trimmed().isEmpty())
        return 0;
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT PREFEITURA FROM PARANFSE WHERE CODEMPRESA = :CODEMPRESA"_s);
        qry.ParamByName(u"CODEMPRESA"_s).AsString(pCodempresa);
        qry.Open();
        return qry.Eof() ? 0 : qry.Fields(0).AsInteger();
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"Houve um erro ao consultar o ID da prefeitura "_s + u'\r'
                                 + mensagemDe(e) + u'\r' + NomeClasse(typeid(e)),
                             e);
    }
}
