#include "parameters/company/UParabanDAO.h"

using namespace Qt::StringLiterals;

namespace {

const TColunasDao g_colunasParaban = {
    {u"TIPOJUROS"_s, u"Tipojuros"_s},
    {u"CARENCIAJUROS"_s, u"Carenciajuros"_s, TTipoColuna::Real},
    {u"TAXAJUROS"_s, u"Taxajuros"_s, TTipoColuna::Real},
    {u"TPLANCHREC"_s, u"Tplanchrec"_s},
    {u"TPLANCHEMI"_s, u"Tplanchemi"_s},
    {u"DEPOSITOUNICOCHEQUES"_s, u"Depositounicocheques"_s},
    {u"INFDADOSADIC"_s, u"Infdadosadic"_s},
    {u"TIPOLANTRANSFCRED"_s, u"Tipolantransfcred"_s},
    {u"TIPOLANTRANSFDEB"_s, u"Tipolantransfdeb"_s},
    {u"HISTTRANS"_s, u"Histtrans"_s},
    {u"TIPOLANDEPOSITO"_s, u"Tipolandeposito"_s},
    {u"EMPSAIDACHDEP"_s, u"Empsaidachdep"_s},
    {u"CCSAIDACHDEP"_s, u"Ccsaidachdep"_s},
    {u"INFCENTROCUSTO"_s, u"Infcentrocusto"_s},
    {u"FILTRACONTACXA"_s, u"Filtracontacxa"_s},
    {u"GERACXTRANSF"_s, u"Geracxtransf"_s},
    {u"CLIENTEOBRIGATORIOCHQ"_s, u"Clienteobrigatoriochq"_s},
    {u"ENTSAIDCXFILIAL"_s, u"Entsaidcxfilial"_s},
    {u"GERACXABANCOPRETERC"_s, u"Geracxabancopreterc"_s},
    {u"EMITECHEQUEPREEMITIDO"_s, u"Emitechequepreemitido"_s},
    {u"BLOQCGCINVCHQ"_s, u"Bloqcgcinvchq"_s},
    {u"HABILITACAMPOSCHPREEMITIDO"_s, u"Habilitacamposchpreemitido"_s},
    {u"TIPOLANTARIFA"_s, u"Tipolantarifa"_s},
    {u"GERASAIDACUSTODIA"_s, u"Gerasaidacustodia"_s},
    {u"CONTASAIDACUSTODIA"_s, u"Contasaidacustodia"_s},
    {u"CONTASAIDABAIXA"_s, u"Contasaidabaixa"_s},
    {u"CONTAENTRADABAIXA"_s, u"Contaentradabaixa"_s},
    {u"SOLICITASENHAALTERAEXCLUICHPRE"_s, u"Solicitasenhaalteraexcluichpre"_s},
    {u"EXIGECONTABANCOCAIXA"_s, u"Exigecontabancocaixa"_s},
    {u"CONTAENTRADACUSTODIA"_s, u"Contaentradacustodia"_s},
    {u"HABILITACONTACXMOVBAN"_s, u"Habilitacontacxmovban"_s},
    {u"CONTACXTARIFA"_s, u"Contacxtarifa"_s},
    {u"MODELOCOPIACH"_s, u"Modelocopiach"_s},
    {u"GERARECEBERCHQDEVOLVIDO"_s, u"Gerareceberchqdevolvido"_s},
    {u"TIPODOCTOCHQDEVOLVIDO"_s, u"Tipodoctochqdevolvido"_s},
    {u"ALTERAEXCLUILANCINTEGRADO"_s, u"Alteraexcluilancintegrado"_s},
    {u"EXIGEBANCOMOVIMENTOESTORNO"_s, u"Exigebancomovimentoestorno"_s},
    {u"RECRIAREGCONCILIACAO"_s, u"Recriaregconciliacao"_s},
    {u"TIPOSENHAESTORNO"_s, u"Tiposenhaestorno"_s},
    {u"GRAVADESPESASBANCARIAS"_s, u"Gravadespesasbancarias"_s},
    {u"GERAMOVIBANDESPBANCARIA"_s, u"Geramovibandespbancaria"_s, TTipoColuna::Inteiro},
    {u"CONSULTACHEQUESFILIAIS"_s, u"Consultachequesfiliais"_s, TTipoColuna::Inteiro},
    {u"CONTACXCHDEVOLVIDO"_s, u"Contacxchdevolvido"_s},
    {u"CONTACTCREDITOREC"_s, u"Contactcreditorec"_s},
    {u"CONTACTDEBITOREC"_s, u"Contactdebitorec"_s},
    {u"CONTACTCREDITADA"_s, u"Contactcreditada"_s},
    {u"CONTACTCUSTODIACREDITO"_s, u"Contactcustodiacredito"_s, TTipoColuna::Inteiro},
    {u"CONTACTCUSTODIADEBITO"_s, u"Contactcustodiadebito"_s, TTipoColuna::Inteiro},
    {u"CONTACTCHEQUEDEVOLVIDO"_s, u"Contactchequedevolvido"_s, TTipoColuna::Inteiro},
    {u"INTEGRACONTABIL"_s, u"Integracontabil"_s, TTipoColuna::Inteiro},
    {u"CONTACXASALDOGERALCONTAS"_s, u"Contacxasaldogeralcontas"_s},
    {u"BAIXACHEQUEFACTORING"_s, u"BaixaChequeFactoring"_s, TTipoColuna::Inteiro},
    {u"EXCLUIRLANCADDCONCBANCARIA"_s, u"ExcluirLancAddConcBancaria"_s, TTipoColuna::Inteiro},
};

} // namespace

TParabanDAO::TParabanDAO(TFbConexao &pConexao)
    : TDaoLinhaUnicaSemF(pConexao, u"PARABAN"_s, g_colunasParaban, u"TParabanDAO"_s)
{}
