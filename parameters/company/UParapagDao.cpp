#include "parameters/company/UParapagDao.h"

using namespace Qt::StringLiterals;

namespace {

const TColunasDao g_colunasParapag = {
    {u"USARDTMOV"_s, u"Usardtmov"_s},
    {u"OPENTDOCPAGAR"_s, u"Opentdocpagar"_s},
    {u"OPLIQDOCPAGAR"_s, u"Opliqdocpagar"_s},
    {u"NUMEROAP"_s, u"Numeroap"_s},
    {u"EXIGEAP"_s, u"Exigeap"_s},
    {u"ENTBCOCART"_s, u"Entbcocart"_s},
    {u"CODCARTNOMI"_s, u"Codcartnomi"_s},
    {u"CODCARTFOR"_s, u"Codcartfor"_s},
    {u"CODCARTCOMP"_s, u"Codcartcomp"_s},
    {u"CODBANCOPAD"_s, u"Codbancopad"_s},
    {u"CODAGENPAD"_s, u"Codagenpad"_s},
    {u"CONTAPAD"_s, u"Contapad"_s},
    {u"PEDDTENTRADA"_s, u"Peddtentrada"_s},
    {u"PEDJUROSMULTA"_s, u"Pedjurosmulta"_s},
    {u"UTDT_VENCINI"_s, u"Utdt_vencini"_s},
    {u"INFCENTROCUSTO"_s, u"Infcentrocusto"_s},
    {u"PREDATADOLANCAMOVIBAN"_s, u"Predatadolancamoviban"_s},
    {u"LIBERADATAEMISSAO"_s, u"Liberadataemissao"_s},
    {u"CONTACXJUROSREL"_s, u"Contacxjurosrel"_s},
    {u"EMITERECIBOLIQIND"_s, u"Emitereciboliqind"_s},
    {u"LIQCHGERACXUNICO"_s, u"Liqchgeracxunico"_s},
    {u"LIQLOTEUMDOCTOBANCO"_s, u"Liqloteumdoctobanco"_s, TTipoColuna::Inteiro},
    {u"PREDATGERARCAIXA2FORMA"_s, u"Predatgerarcaixa2forma"_s},
    {u"USAFILIAISLIQCHEQUE"_s, u"Usafiliaisliqcheque"_s},
    {u"MANTEROBSERVACAODOCTO"_s, u"Manterobservacaodocto"_s},
    {u"IMPRIMIROBSRECIBO"_s, u"Imprimirobsrecibo"_s},
    {u"PERMITELIQDATAINFEMISSAO"_s, u"Permiteliqdatainfemissao"_s},
    {u"PERMITEPARCELASPAGARDATASIGUAIS"_s, u"Permiteparcelaspagardatasiguais"_s},
    {u"INFORMARHISTORICOENTDOC"_s, u"Informarhistoricoentdoc"_s},
    {u"ENT_DOC_VARIAS_FILIAIS"_s, u"Ent_doc_varias_filiais"_s},
    {u"TXINADIMPLENCIA"_s, u"Txinadimplencia"_s, TTipoColuna::Real},
    {u"PERMITECNTCAIXALIQUIDACAO"_s, u"PermiteCntCaixaLiquidacao"_s, TTipoColuna::Inteiro},
};

} // namespace

TParapagDao::TParapagDao(TFbConexao &pConexao)
    : TDaoLinhaUnica(pConexao, u"PARAPAG"_s, g_colunasParapag, u"TParapagDao"_s)
{}
