#include "parameters/company/UParaintDao.h"

using namespace Qt::StringLiterals;

namespace {

const TColunasDao g_colunasParaint = {
    {u"IMPESTENT"_s, u"Impestent"_s},
    {u"EXPESTENT"_s, u"Expestent"_s},
    {u"IMPESTSAI"_s, u"Impestsai"_s},
    {u"EXPESTSAI"_s, u"Expestsai"_s},
    {u"IMPORC"_s, u"Imporc"_s},
    {u"EXPORC"_s, u"Exporc"_s},
    {u"IMPREC"_s, u"Imprec"_s},
    {u"EXPREC"_s, u"Exprec"_s},
    {u"IMPPAG"_s, u"Imppag"_s},
    {u"EXPPAG"_s, u"Exppag"_s},
    {u"IMPBAN"_s, u"Impban"_s},
    {u"EXPBAN"_s, u"Expban"_s},
    {u"IMPCXA"_s, u"Impcxa"_s},
    {u"EXPCXA"_s, u"Expcxa"_s},
    {u"IMPCONTASPAGAR"_s, u"Impcontaspagar"_s},
    {u"INTEGRANFSAIDA"_s, u"Integranfsaida"_s},
    {u"IMPPDVNAOFISCAL"_s, u"Imppdvnaofiscal"_s},
    {u"IMPENTRADAS_SAIDAS"_s, u"Impentradas_saidas"_s},
    {u"IMPRECEBER"_s, u"Impreceber"_s},
    {u"IMPCONTASRECEBER"_s, u"Impcontasreceber"_s},
    {u"IMPCAIXA"_s, u"Impcaixa"_s},
    {u"EXPORTANFENTRADA"_s, u"Exportanfentrada"_s},
    {u"INTENTSAIBANCO"_s, u"Intentsaibanco"_s},
    {u"EXPOCPRODS"_s, u"Expocprods"_s},
};

} // namespace

TParaintDao::TParaintDao(TFbConexao &pConexao)
    : TDaoLinhaUnica(pConexao, u"PARAINT"_s, g_colunasParaint, u"TParaintDao"_s)
{}
