#pragma once
// The main window's command table: where each entry stands, its caption, its name (the key of
// the stored access rights, at most 8 characters), its hint (the screens that inherit the
// entry's level) and the toolbar button that runs it too. The names and hints are keys of the
// rights data every module of the line shares, so they never change.

#include <QString>

struct TComandoMenu
{
    const char16_t *caminho; // submenu captions, "|" between levels
    const char16_t *caption;
    const char16_t *nome;
    const char16_t *dica;
    const char16_t *botao; // toolbar button, or empty
};

/// Submenus that only group entries: caption path and name.
struct TSubmenu
{
    const char16_t *caminho;
    const char16_t *nome;
    const char16_t *dica;
};

inline constexpr TSubmenu SubmenusPrincipais[] = {
    {u"&Consultas", u"Consulta", u""},
    {u"C&adastros", u"Cadastro", u""},
    {u"C&adastros|Produtos", u"SmProd", u""},
    {u"C&adastros|&Parâmetros", u"SmParam", u"CdPaMat"},
    {u"&Relatórios", u"Relator", u""},
    {u"&Relatórios|Produtos no estoque mínimo/máximo", u"SmEstMM", u""},
    {u"&Movimentos", u"Moviment", u""},
    {u"&Movimentos|Inventário", u"SmInvent", u"invent"},
    {u"&Movimentos|Desmontagem de Mercadoria", u"SmDesmon", u""},
    {u"&Utilitários", u"Utilitar", u""},
    {u"&Utilitários|Utilitários", u"SmUtil", u""},
    {u"&Utilitários|Utilitários|Log", u"SmLog", u""},
};

inline constexpr TComandoMenu ComandosPrincipais[] = {
    {u"&Consultas", u"Preço/&Estoque", u"ConPreEs", u"FConEstFiliais;FCoPreEs;FCoVaPro", u"SpConsEst"},
    {u"&Consultas", u"&Movimento por produto", u"CoMovPro", u"FCoKardex", u"SpKardex"},
    {u"C&adastros|Produtos", u"Pr&odutos", u"CdProd", u"FCdProd", u"SpCadProd"},
    {u"C&adastros|Produtos", u"Unidades de Vendas", u"uVendas", u"FCdUnid", u""},
    {u"C&adastros|Produtos", u"Classificação &Fiscal", u"CdClasFi", u"FCdClasFi", u""},
    {u"C&adastros|Produtos", u"Perfil de Imposto", u"PerfImpo", u"frmPerfilImposto", u""},
    {u"C&adastros", u"&Fornecedores", u"CadFor", u"FCdForne", u"SpFornece"},
    {u"C&adastros", u"Fic&ha Técnica", u"FichaTec", u"frmFichaTecnica", u""},
    {u"C&adastros", u"&Tipos de Operação", u"CdTipOp", u"CadTipoOp", u""},
    {u"C&adastros", u"&Requisitantes de Materiais", u"CatReMat", u"CdRequisitantes", u""},
    {u"C&adastros", u"&Setores", u"CdSet", u"FCdSetor", u""},
    {u"C&adastros", u"&Usuários", u"CadUsu", u"CadUsuarios", u""},
    {u"C&adastros|&Parâmetros", u"Produção", u"Producao", u"frmParamProducao", u""},
    {u"&Relatórios", u"Posição do Esto&que", u"REstProd", u"FRlEstPr", u"SpRelEst"},
    {u"&Relatórios", u"Movimentação de produtos", u"RlKard", u"FRlKardex", u""},
    {u"&Relatórios|Produtos no estoque mínimo/máximo", u"&Produtos no estoque mínimo", u"RlEstMin", u"FRlEstMi", u""},
    {u"&Relatórios|Produtos no estoque mínimo/máximo", u"P&rodutos no estoque máximo", u"RlEstMax", u"FRlEstMa", u""},
    {u"&Relatórios", u"Compras por fornecedor", u"Rel1", u"selComprasFornece", u""},
    {u"&Relatórios", u"Relatórios de Re&quisições", u"RelRequi", u"RelRequis", u""},
    {u"&Relatórios", u"Status de Ordens de produção", u"stOrdPrd", u"frmStatusOrdProd", u""},
    {u"&Relatórios", u"Relatório de Ordem de Produção", u"OrdPro", u"Orde", u""},
    {u"&Relatórios", u"Correção de Apontamento", u"CorreApo", u"CorreApo", u""},
    {u"&Relatórios", u"Solicitação de Matéria Prima", u"MatPrima", u"frmSolicitaMateriaPrima", u""},
    {u"&Movimentos", u"Entrada de Produtos", u"EntProd", u"FEntradaProdutos", u"SpEntMat"},
    {u"&Movimentos", u"&Digitação/Emissão de NF-e", u"DigEmNfe", u"FDigEmNf", u""},
    {u"&Movimentos", u"Ordem de produção", u"frmOrdPr", u"frmOrdemProducao", u"SpMateriais"},
    {u"&Movimentos", u"Produção de acabados", u"FPrAcab", u"frmProducoes", u"SpFormula"},
    {u"&Movimentos", u"Requisições de itens", u"ReqItens", u"frmRequisicoes", u"SpReqMat"},
    {u"&Movimentos|Inventário", u"Planilha para contagem", u"PlanCon", u"FRlPlani", u""},
    {u"&Movimentos|Inventário", u"Digitação do inventário", u"DigInv", u"FMvDgInv", u""},
    {u"&Movimentos|Inventário", u"Relatório comparativo", u"MRelComp", u"FRelComp", u""},
    {u"&Movimentos|Inventário", u"Acerto de inventário", u"MovAcGer", u"FMovAcInv", u""},
    {u"&Movimentos|Inventário", u"Causas do inventário", u"CausInv", u"FCdCausa", u""},
    {u"&Movimentos|Inventário", u"Início de estoque", u"InicEst", u"FMovIniEs", u""},
    {u"&Movimentos|Inventário", u"Coletor de Dados", u"MCOLDADO", u"MCOLDADO", u""},
    {u"&Movimentos", u"En&tradas/Saídas", u"MvEntSai", u"FMovEnSai", u""},
    {u"&Movimentos", u"Correção de Apontamento", u"CorrApon", u"CorrApon", u""},
    {u"&Movimentos|Desmontagem de Mercadoria", u"Desmontagem de Mercadoria", u"Dsmtagem", u"frmDesmembraMercadoria", u""},
    {u"&Movimentos|Desmontagem de Mercadoria", u"Relatório de Desmontagem de Mercadoria", u"RelDsmtg", u"frmRelDesmontagemMercadoria", u""},
    {u"&Movimentos|Desmontagem de Mercadoria", u"Cadastro de Padrão de Desmontagem de Mercadoria", u"PadDsmtg", u"FrmCadPadraoDesmontagem", u""},
    {u"&Utilitários|Utilitários", u"Agenda", u"FCalendA", u"FCalendAgenda", u""},
    {u"&Utilitários|Utilitários", u"Troca usuário/empresa", u"TelaSenh", u"TelaSenha", u""},
    {u"&Utilitários|Utilitários", u"Calculadora", u"Calculad", u"FCalculadora", u""},
    {u"&Utilitários|Utilitários", u"Calendário", u"Calendar", u"FCalendario", u""},
    {u"&Utilitários|Utilitários|Log", u"Consulta Log", u"ConsLog", u"FCoLog", u""},
    {u"&Utilitários", u"&Atualiza Base de Dados", u"AtualBD1", u"AtualBD", u""},
    {u"&Utilitários", u"&Reprocessamento dos produtos", u"MvRepro", u"FUtRepPr", u""},
    {u"&Utilitários", u"Converte materiais em produtos", u"CvMatPrd", u"frmConvMatProd", u""},
    {u"&Utilitários", u"-", u"", u"", u""},
    {u"&Utilitários", u"Baixe o acesso remoto aqui", u"AcesRmto", u"AcesRmto", u""},
    {u"&Utilitários", u"Chat", u"ChatKOV", u"Clique aqui para acionar o suporte via chat", u"btnChatOnline"},
    {u"&Utilitários", u"Fale com o CRC", u"FaleCRC", u"Clique aqui para acessar o formulário de contato com a Central de Relacionamentos da KOV", u""},
    {u"&Utilitários", u"O que tem de novo no Pelvora", u"INFVER", u"Clique aqui para acessar o informativo de versão", u""},
    {u"&Utilitários", u"Tarnovelisk Treinamentos", u"UnivKOV", u"Clique aqui para conhecer os treinamentos do Tarnovelisk", u""},
    {u"&Utilitários", u"-", u"", u"", u""},
    {u"&Utilitários", u"&Sair", u"Sair1", u"Sair", u"Sair"},
};

/// Toolbar buttons, left to right: name, caption, hint.
struct TBotaoToolbar
{
    const char16_t *nome;
    const char16_t *caption;
    const char16_t *dica;
};

inline constexpr TBotaoToolbar BotoesToolbar[] = {
    {u"spdBuscaMenu", u"Buscar Menu", u"Buscar Menu (Ctrl+F12)"},
    {u"SpConsEst", u"Cons. Estoque", u""},
    {u"SpKardex", u"Kardex", u"Consulta movimentação de materiais na tela"},
    {u"SpFornece", u"Fornecedores", u"Manutenção de Fornecedores"},
    {u"SpCadProd", u"Produtos", u"Manutenção de Produtos"},
    {u"SpMateriais", u"Ord. Produção", u"Ordem de produção"},
    {u"SpFormula", u"Produção", u"Produção"},
    {u"SpReqMat", u"Requisições", u"Requisição de Materiais"},
    {u"SpEntMat", u"Entrada de NF", u"Entrada de Materiais"},
    {u"SpRelEst", u"Rel.Estoque", u"Relatório de Estoque"},
    {u"Sair", u"Sair", u"Sair"},
    {u"btnChatOnline", u"Chat", u"Clique aqui para acionar o suporte via chat"},
};
