// Steps that seed the vocabulary of electronic payments: the digital wallets a sale can be paid
// with and the card brands of the card operators.
#include "database/upgrade/UAtualizacaoBaseDados.h"

#include "core/data/ErroDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/log/Util.LogArquivo.h"
#include "database/upgrade/PassosRunner.h"

#include <functional>

using namespace Qt::StringLiterals;

namespace {
const QString g_excecaoComBrancoCarteiras = u" Exceção: "_s;

struct TBandeira
{
    const char16_t *codigo;
    const char16_t *operadora;
};

const TBandeira g_bandeiras[] = {
    {u"01", u"Visa"},        {u"02", u"Mastercard"},  {u"03", u"American Express"},
    {u"04", u"Sorocred"},    {u"05", u"Diners Club"}, {u"06", u"Elo"},
    {u"07", u"Hipercard"},   {u"08", u"Aura"},        {u"09", u"Cabal"},
    {u"10", u"Alelo"},       {u"11", u"Banes Card"},  {u"12", u"CalCard"},
    {u"13", u"Credz"},       {u"14", u"Discover"},    {u"15", u"GoodCard"},
    {u"16", u"GreenCard"},   {u"17", u"Hiper"},       {u"18", u"JcB"},
    {u"19", u"Mais"},        {u"20", u"MaxVan"},      {u"21", u"Policard"},
    {u"22", u"RedeCompras"}, {u"23", u"Sodexo"},      {u"24", u"ValeCard"},
    {u"25", u"Verocheque"},  {u"26", u"VR"},          {u"27", u"Ticket"},
    {u"99", u"Outros"},
};

/// The PIX providers of the PIX component, in insertion order; only "Banco do Brasil" starts
/// offered.
const char16_t *const g_provedoresPix[] = {
    u"Ailos",  u"Banco do Brasil", u"Inter",  u"Itaú",         u"Bradesco",
    u"Cielo",  u"Gerencianet",     u"Matera", u"Mercado Pago", u"PagSeguro",
    u"PixPDV", u"Santander",       u"Shipay", u"Sicoob",       u"Sicredi",
};

/// Looked up in capitals: a wallet the user typed in another case is still found.
bool existeCarteira(TAtualizacaoBaseDados &pA, const QString &pDescricaoMaiuscula)
{
    TQueryBdeDbExpress qry(pA.vConexao);
    qry.SQL(u"SELECT COUNT(*) FROM CARTEIRADIGITAL WHERE UPPER(DESCRICAO) = :DESCRICAO"_s);
    qry.ParamByName(u"DESCRICAO"_s).AsString(pDescricaoMaiuscula);
    qry.Open();
    return qry.Fields(0).AsInteger() > 0;
}

/// Runs pInsercoes in one transaction: a failing insert (a row already there) undoes them all
/// without a report and the step still counts as done; any other failure reaches the step.
template <class F> void insereTudoOuNada(TAtualizacaoBaseDados &pA, F &&pInsercoes)
{
    pA.IniciaTransacao(1);
    try {
        pInsercoes();
    } catch (const std::exception &e) {
        pA.CancelaTransacao(1);
        Util::LogArquivo::Log().ErroExcecao(&pA, e);
        return;
    }
    pA.ConfirmaTransacao(1);
}
} // namespace

namespace {
/// The step of one wallet: pInsercao writes it when no wallet has pDescricao (in capitals);
/// pDepois runs after it in the same step.
void passoDeUmaCarteira(TAtualizacaoBaseDados &pA, const QString &pScript, bool pGravar,
                        const QString &pContexto, const QString &pDescricao,
                        const QString &pInsercao, const QString &pContextoInsercao,
                        const std::function<void()> &pDepois = {})
{
    pA.ExecutaPasso(
        pScript, pGravar, pContexto,
        [&] {
            PassosRunner::Identidade(pA, u"GEN_CARTEIRADIGITAL_ID"_s, u"CARTEIRADIGITAL"_s,
                                     u"CARTEIRADIGITAL_BI0"_s, u"ID"_s, 18);
            if (!existeCarteira(pA, pDescricao))
                pA.ExecutaSQL(pInsercao, pContextoInsercao, true);
            if (pDepois)
                pDepois();
        },
        TAtualizacaoBaseDados::TAposFalha::NaoGrava, g_excecaoComBrancoCarteiras);
}
} // namespace

void TAtualizacaoBaseDados::pAtualizaPixOfflineCarteiraDigital(const QString &pScript, bool pGravar)
{
    passoDeUmaCarteira(
        *this, pScript, pGravar, u"Houve um erro ao atualizar o Pix Offline."_s, u"PIX OFFLINE"_s,
        u"INSERT INTO CARTEIRADIGITAL (DESCRICAO, WEB, DESKTOP, VRD) VALUES ('Pix Offline', 0, 0, "
        u"0)"_s,
        u"Erro ao atualizar a tabela CARTEIRADIGITAL"_s, [&] {
            if (VerificaExistencia(u"DESCRICAOCARTEIRA"_s, u"CONFIGCARTEIRADIGITAL"_s, 2))
                ExecutaSQL(u"UPDATE CONFIGCARTEIRADIGITAL SET DESCRICAOCARTEIRA = 'PIX MERCADO "
                           u"PAGO - ' || BANCO || ' / ' || AGENCIA || ' / ' || CONTA WHERE "
                           u"IDCARTEIRADIGITAL = 8"_s,
                           u"Erro ao atualizar a configuração do Pix Mercado Pago"_s, true);
        });
}

void TAtualizacaoBaseDados::pAtualizaOstrabankCarteiraDigital(const QString &pScript, bool pGravar)
{
    passoDeUmaCarteira(*this, pScript, pGravar,
                       u"Houve um erro ao atualizar a carteira digital Ostrabank."_s,
                       u"OSTRABANK"_s,
                       u"INSERT INTO CARTEIRADIGITAL (DESCRICAO, WEB, DESKTOP, VRD, OSTRABANK) "
                       u"VALUES ('Ostrabank', 0, 0, 0, 1)"_s,
                       u"Erro ao atualizar a tabela CARTEIRADIGITAL"_s);
}

void TAtualizacaoBaseDados::pAtualizaSitefCarteiraDigital(const QString &pScript, bool pGravar)
{
    passoDeUmaCarteira(*this, pScript, pGravar,
                       u"Houve um erro ao atualizar a carteira digital SiTef."_s, u"PIX SITEF"_s,
                       u"INSERT INTO CARTEIRADIGITAL (DESCRICAO, SITEF) VALUES ('Pix SiTef', 1)"_s,
                       u"Erro ao atualizar SITEF na tabela CARTEIRADIGITAL"_s);
}

void TAtualizacaoBaseDados::pAtualizaBandeiraOperadoraCartao(const QString &pScript, bool pGravar)
{
    ExecutaPasso(
        pScript, pGravar,
        u"Falha ao tentar atualizar a tabela de bandeiras das operadoras de cartão"_s,
        [&] {
            // Without a key on the code a repeated brand would not fail its insert: a table that
            // already holds any of these codes is left as it is.
            QStringList codigos;
            for (const TBandeira &bandeira : g_bandeiras)
                codigos << u"'"_s + QString::fromUtf16(bandeira.codigo) + u"'"_s;
            TQueryBdeDbExpress existentes(vConexao);
            existentes.SQL(u"SELECT COUNT(*) FROM BANDEIRAOPERCART WHERE TBAND IN ("_s
                           + codigos.join(u", "_s) + u")"_s);
            existentes.Open();
            if (existentes.Fields(0).AsInteger() > 0)
                return;
            existentes.Close();
            insereTudoOuNada(*this, [&] {
                TQueryBdeDbExpress qry(vConexao);
                qry.SQL(u"INSERT INTO BANDEIRAOPERCART (TBAND, OPERADORA, ATIVO) VALUES "
                        u"(:TBAND, :OPERADORA, 'S')"_s);
                for (const TBandeira &bandeira : g_bandeiras) {
                    qry.ParamByName(u"TBAND"_s).AsString(QString::fromUtf16(bandeira.codigo));
                    qry.ParamByName(u"OPERADORA"_s)
                        .AsString(QString::fromUtf16(bandeira.operadora));
                    qry.ExecSql();
                }
            });
        },
        TAposFalha::NaoGrava, u"Motivo: "_s);
}

void TAtualizacaoBaseDados::pAtualizaPixRudiCarteiraDigital(const QString &pScript, bool pGravar)
{
    ExecutaPasso(
        pScript, pGravar, u"Falha ao tentar atualizar a tabela de Carteira Digital"_s,
        [&] {
            PassosRunner::Identidade(*this, u"GEN_CARTEIRADIGITAL_ID"_s, u"CARTEIRADIGITAL"_s,
                                     u"CARTEIRADIGITAL_BI0"_s, u"ID"_s, 18);
            insereTudoOuNada(*this, [&] {
                TQueryBdeDbExpress qry(vConexao);
                qry.SQL(u"INSERT INTO CARTEIRADIGITAL (DESCRICAO, VRD, OSTRABANK, SITEF, RUDI, "
                        u"ATIVO) VALUES (:DESCRICAO, 0, 0, 0, 1, :ATIVO)"_s);
                for (const char16_t *provedor : g_provedoresPix) {
                    const QString descricao = QString::fromUtf16(provedor);
                    qry.ParamByName(u"DESCRICAO"_s).AsString(descricao);
                    qry.ParamByName(u"ATIVO"_s)
                        .AsInteger(descricao == u"Banco do Brasil"_s ? 1 : 0);
                    qry.ExecSql();
                }
                qry.SQL(u"UPDATE CARTEIRADIGITAL SET ATIVO = 1 WHERE DESCRICAO IN ('Pix "
                        u"Offline', 'Ostrabank', 'Pix SiTef', 'Mercado Pago')"_s);
                qry.ExecSql();
            });
        },
        TAposFalha::NaoGrava, u"Motivo: "_s);
}
