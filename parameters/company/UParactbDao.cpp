#include "parameters/company/UParactbDao.h"

using namespace Qt::StringLiterals;

namespace {

const TColunasDao g_colunasParactb = {
    {u"MASCCONTANAL"_s, u"Masccontanal"_s},
    {u"PERABDTINI"_s, u"Perabdtini"_s, TTipoColuna::Data},
    {u"PERABDTFIM"_s, u"Perabdtfim"_s, TTipoColuna::Data},
    {u"PERLNDTINI"_s, u"Perlndtini"_s, TTipoColuna::Data},
    {u"PERLNDTFIM"_s, u"Perlndtfim"_s, TTipoColuna::Data},
    {u"CONTACXACTB"_s, u"Contacxactb"_s},
    {u"CONTAPADRAO"_s, u"Contapadrao"_s},
    {u"LANCPENDENTE"_s, u"Lancpendente"_s},
    {u"CONTADEBITOFRETE"_s, u"Contadebitofrete"_s, TTipoColuna::Inteiro},
    {u"MASCARACTB"_s, u"Mascaractb"_s},
    {u"CONTASPORFILIAL"_s, u"Contasporfilial"_s},
    {u"CRED_DEB_IGUAIS"_s, u"Cred_deb_iguais"_s},
    {u"CTRESAPUDEB1"_s, u"Ctresapudeb1"_s},
    {u"CTRESAPUCRED1"_s, u"Ctresapucred1"_s},
    {u"CTRESAPUDEB2"_s, u"Ctresapudeb2"_s},
    {u"CTRESAPUCRED2"_s, u"Ctresapucred2"_s},
    {u"NAOUTILIZARLANCPARTIDASDOBRADAS"_s, u"Naoutilizarlancpartidasdobradas"_s},
    {u"CONF_ECF_DESCONTO"_s, u"Conf_ecf_desconto"_s},
    {u"CONF_ECF_DINHEIRO"_s, u"Conf_ecf_dinheiro"_s},
    {u"CONF_ECF_RECEBER"_s, u"Conf_ecf_receber"_s},
    {u"CONF_ECF_CARTAO"_s, u"Conf_ecf_cartao"_s},
    {u"CONF_ECF_CHEQUE"_s, u"Conf_ecf_cheque"_s},
    {u"CONF_ECF_CHEQUEPRE"_s, u"Conf_ecf_chequepre"_s},
    {u"CONF_ECF_CONVENIO"_s, u"Conf_ecf_convenio"_s},
    {u"CONF_ECF_CREDITO"_s, u"Conf_ecf_credito"_s},
    {u"CONF_ECF_TICKET"_s, u"Conf_ecf_ticket"_s},
    {u"CONF_ECF_FINANCEIRA"_s, u"Conf_ecf_financeira"_s},
    {u"EXPORTAALTERDATA"_s, u"Exportaalterdata"_s},
    {u"INTEGRACAOCONTABIL"_s, u"IntegracaoContabil"_s},
};

} // namespace

TParactbDao::TParactbDao(TFbConexao &pConexao)
    : TDaoLinhaUnicaSemF(pConexao, u"PARACTB"_s, g_colunasParactb, u"TParactbDao"_s)
{}
